#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

/// The game lays a machine's 640 x 340 page over this point of the panel.
constexpr Point kPageCenter{350, 230};

/// Under the name with a "2" lies the dull look that covers it on the first or last page.
void addArrow(const Node& panel, const std::string& name, const Picture& sign, double x) {
    const ButtonLooks arrowButton = roundButton(54, sign, kViolet);
    panel.button(name, arrowButton, {x, kPageCenter.y});
    panel.sprite(name + "2", arrowButton.disabled, {x, kPageCenter.y});
}

}  // namespace

void paintPaytable(Studio& studio) {
    const Node root = studio.res("paytable").layout("paytable.csb");
    const Node frame = root.group("tuo", kScreenCenter).sized({700, 440}).anchor({0.5, 0.5});
    frame.sprite("", panel({676, 376}), kPageCenter);
    addArrow(frame, "left", arrow(28).mirrored(), -18);
    addArrow(frame, "right", arrow(28), 718);
    frame.button("backtogame", button({230, 48}, "BACK TO GAME"), {kPageCenter.x, 30}).z(1);
    frame.play(motion::popIn(), 0, 25).play(motion::popOut(), 30, 40);
}

}  // namespace art
