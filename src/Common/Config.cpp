/*
 * Reads a property list into a Config, laying the file's values over the defaults that the struct
 * declares. A file that cannot be opened counts as an empty list and passes through the same
 * checks as a real one. Settings that fail a check raise a ConfigError naming the file and the
 * key.
 */
#include "src/Common/Config.h"

#include <fstream>

#include "engine/files/PropertyList.h"
#include "native/download/SafePath.h"

namespace valtoria {
namespace {

using engine::PropertyList;

PropertyList readList(const std::string& file) {
    std::ifstream stream(file);
    std::error_code error;
    // On some systems a stream opens on a directory without an error, so directories are ruled out
    // separately. Passing an error code keeps that test from throwing.
    if (!stream || std::filesystem::is_directory(file, error)) return {};
    auto list = PropertyList::parse(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (!list) throw ConfigError(file + " is not a property list");
    return std::move(*list);
}

void readTexts(const PropertyList& list, Config& config) {
    for (const PropertyList& item : list.items()) {
        // Of two entries with the same key, emplace keeps the first.
        if (auto text = item.text()) config.settings.emplace(item.key(), std::move(*text));
    }
    const auto take = [&](std::string_view key, std::string& value) { value = list[key].text().value_or(value); };
    take("package", config.package);
    take("platform", config.platform);
    take("cachedir", config.cachedir);
    take("version", config.version);
    take("FacebookLink", config.FacebookLink);
    take("FacebookNamespace", config.FacebookNamespace);
    take("gameServer", config.gameServer);
    take("resourceServer", config.resourceServer);
    take("updatePublicKey", config.updatePublicKey);
    // An address that is absent becomes just "/".
    if (!config.resourceServer.ends_with('/')) config.resourceServer += '/';
}

}  // namespace

Config Config::load(const std::string& file) {
    const auto unusable = [&](std::string_view key, std::string_view expected) {
        return ConfigError(fmt::format("{} must give \"{}\" as {}", file, key, expected));
    };
    const PropertyList list = readList(file);

    Config config;
    readTexts(list, config);
    if (!native::staysInside(config.cachedir)) throw unusable("cachedir", "the name of the cache folder");

    config.apiVersion = list["apiVersion"].integer().value_or(0);
    // Only 0 selects DEBUG; with another number or none the level stays INFO.
    if (list["logLevel"].number() == 0) config.logLevel = LOGLEVEL::DEBUG;

    const auto port = list["gamePort"].integer().value_or(config.gamePort);
    // The range is checked before the value is narrowed to 16 bits, where 66773 would wrap round
    // to 1237 and pass for a valid port.
    if (port < 1 || port > std::numeric_limits<std::uint16_t>::max()) throw unusable("gamePort", "a port number");
    config.gamePort = static_cast<std::uint16_t>(port);

    const auto target = native::parseTarget(list["target"].text().value_or("desktop"));
    if (!target) throw unusable("target", "desktop, android or wp8");
    config.target = *target;
    return config;
}

std::string Config::setting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
}

}  // namespace valtoria
