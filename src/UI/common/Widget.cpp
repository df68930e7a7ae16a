/*
 * Makes the small parts that dialogs share. The functions keep no state, and a node they return
 * has no parent yet, so the caller adds it.
 */
#include "src/UI/common/Widget.h"

#include "src/Common/Music.h"

namespace valtoria::Widget {
namespace {

std::string stemOf(std::string_view file) {
    // With neither character in the name, find_last_of gives npos, and adding 1 wraps it to 0, so
    // nothing is cut off. A name without a dot is likewise kept whole.
    file.remove_prefix(file.find_last_of("/#") + 1);
    return std::string{file.substr(0, file.rfind('.'))};
}

}  // namespace

Handle<ProgressBar> newProgress(std::string_view image, float scaleX) {
    auto bar = create<ProgressBar>(image);
    bar->setScale(scaleX, 1);
    return bar;
}

Handle<Button> newButton(Callback onClick, std::string_view normal, std::string_view pressed,
                         std::string_view disabled) {
    auto button = create<Button>(normal, pressed, disabled);
    button->setName(stemOf(normal));
    button->onTap(std::move(onClick));
    return button;
}

Callback withClickSound(Callback action) {
    return [action = std::move(action)] {
        kovi::playMusic("game2");
        // An empty action is allowed and leaves just the sound.
        if (action) action();
    };
}

Handle<Node> newSpinner() {
    auto spinner = create<Node>();
    spinner->setName("loading");
    spinner->add(create<Sprite>("loading_back.png"));
    // The turn is put on the front picture alone, so the back one stands still.
    spinner->add(create<Sprite>("loading.png"))->runAction(act::forever(act::rotateBy(1s, 360)));
    return spinner;
}

}  // namespace valtoria::Widget
