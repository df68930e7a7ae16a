/*
 * Reports errors that end the program: the terminate handler turns the exception in flight into
 * text, logs it with a stack trace while an App is current, and aborts.
 */
#include "src/Utils/FatalError.h"

#include <execinfo.h>

#include "src/App.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

std::string stackTrace() {
    std::array<void*, 64> addresses{};
    const int depth = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    // The array and its strings are one malloc block, so a single free releases them. On failure
    // it is null, and the loop adds no frames.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(addresses.data(), depth), std::free);
    std::string trace = "stack traceback:";
    for (int i = 0; symbols && i < depth; ++i) trace += fmt::format("\n\t{}", symbols.get()[i]);
    return trace;
}

std::string describeCurrentError() {
    try {
        // Throwing it again is how its type is recovered; null means that terminate was called
        // without an exception.
        if (const auto error = std::current_exception()) std::rethrow_exception(error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
    return "terminated";
}

}  // namespace

void logFatalError(std::string_view error) {
    const std::string dashes(40, '-');
    log::i(dashes);
    log::i(fmt::format("GAME ERROR: {}\n", error));
    log::i(stackTrace());
    log::i(dashes);
}

void logUncaughtErrors() {
    std::set_terminate([] {
        if (Current<App>::find()) {
            logFatalError(describeCurrentError());
        } else {
            fmt::print(stderr, "valtoria: {}\n", describeCurrentError());
        }
        std::abort();
    });
}

}  // namespace valtoria
