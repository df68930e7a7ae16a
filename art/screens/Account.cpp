/*
 * Paints the screens around connecting an account: the choice at login, the prompt that offers
 * gifts, and the tip for logging out. paintAccount opens one folder and passes it on, with a
 * subfolder for the tip. The three share no state; the first two have connectButton in common,
 * which draws its picture anew at each call.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

ButtonLooks connectButton() {
    Picture face = brush::plate({320, 58}, color::kBlue);
    face.draw(brush::pictogram("🤝", 36), {38, 29});
    // At its full 244 points the caption reaches from 62 to 306 on the 320 wide plate, clear of
    // the pictogram, which ends at 56.
    face.draw(brush::text("CONNECT WITH FACEBOOK", style::caption(21).fit(244)), {184, 29});
    return brush::looks(face);
}

Picture reel(std::string_view glyph, Color base) {
    return brush::card({104, 104}, base).draw(brush::pictogram(glyph, 70));
}

Picture choiceGround() {
    Picture ground = brush::backdrop();
    ground.draw(brush::glow(520, color::kViolet), {400, 310}, {.blend = Blend::Add});
    ground.draw(brush::coinPile({230, 130}, 40), {105, 52});
    ground.draw(brush::coinPile({230, 130}, 40).mirrored(), {695, 52});
    ground.draw(brush::diamond(62), {128, 262}, {.rotation = -18});
    ground.draw(brush::star(58), {676, 268}, {.rotation = 14});
    ground.draw(brush::glitter({760, 300}, 26), {400, 290}, {.blend = Blend::Add});

    ground.draw(reel("🐯", color::kOrange), {288, 262}, {.rotation = -7});
    ground.draw(reel("🐼", color::kTeal), {512, 262}, {.rotation = 7});
    // Drawn after its neighbours to lie over them: at scale 1.1 it is about 114 wide, from 343 to
    // 457, and the tilted cards reach in to about 346 and 454.
    ground.draw(reel("🐲", color::kRed), {400, 268}, {.scale = 1.1});
    ground.draw(brush::text("Valtoria", style::script(84)), {400, 382});
    ground.draw(brush::text("Play with friends and swap FREE gifts!", style::caption(20)), {400, 182});
    return ground;
}

void paintChoice(const Folder& folder) {
    folder.save(connectButton(), "collect.png", "collect2.png");

    const Folder login = folder.sub("login");
    const Node root = login.layout("login.csb");
    root.sprite("", login.save("ground.jpg", choiceGround()), kScreenCenter);
    root.button("connect", connectButton(), {400, 128});
    root.button("later", brush::button({230, 48}, "PLAY AS GUEST"), {400, 62});
}

/// The game overlaps the amount with each word's picture by 24 points.
Picture rewardWord(std::string_view word) {
    const Picture lettering = brush::text(word, style::caption(28));
    // 28 points on both sides keep the lettering out of the overlap, with 4 to spare: a word 80
    // wide gets a picture of 136.
    return lettering.framed({lettering.width() + 2 * 28, lettering.height()});
}

void paintPrompt(const Folder& folder) {
    folder.save("get.png", rewardWord("GET"));
    folder.save("coins.png", rewardWord("COINS"));

    // Children are placed from the panel's lower left corner: x 280 is the middle of 560, and y
    // 326 puts the ribbon across the top edge at 330.
    const Node dialog = folder.layout("facebookDialog.csb").sprite("tuo", brush::panel({560, 330}), {400, 215});
    dialog.sprite("", brush::ribbon({380, 62}, "Play with Friends"), {280, 326});
    dialog.sprite("", brush::well({400, 52}), {292, 250});
    dialog.light("", brush::glow(200), {280, 172});
    dialog.sprite("", brush::coinPile({170, 92}), {280, 170});
    dialog.sprite("", brush::pictogram("🎁", 62), {140, 166}).rotation(-10);
    dialog.sprite("", brush::pictogram("🏆", 62), {420, 166}).rotation(10);
    dialog.sprite("", brush::text("Connect to send and collect FREE gifts every day!", style::body(18, color::kCream)),
                  {280, 106});
    dialog.button("collect", connectButton(), {280, 54});
    dialog.button("close", brush::closeButton(), {548, 320});
    dialog.play(motion::popIn(), 0, 20).play(motion::popOut(), 25, 35);
}

void paintLogoutTip(const Folder& folder) {
    const Node dialog = folder.layout("facebookTip.csb").sprite("tuo", brush::panel({590, 260}), {400, 220});
    dialog.sprite("", brush::ribbon({320, 62}, "Log Out?"), {295, 256});
    dialog.sprite("", brush::well({540, 112}, color::kNight, 14), {295, 150});

    // This layer and tipLayer lie at the same spot of the panel. Their buttons sit 88 below it, at
    // y 52, under the well, which ends at 94.
    const Node logout = dialog.group("logoutLayer", {295, 140});
    logout.button("logout", brush::button({190, 52}, "LOG OUT", color::kRed), {-112, -88});
    logout.button("cancel", brush::button({190, 52}, "CANCEL"), {112, -88});
    dialog.group("tipLayer", {295, 140}).button("ok", brush::button({190, 52}, "OK"), {0, -88});
    dialog.button("close", brush::closeButton(), {578, 250});
    dialog.play(motion::popIn(), 0, 15);
}

}  // namespace

void paintAccount(Studio& studio) {
    const Folder folder = studio.res("facebook");
    paintChoice(folder);
    paintPrompt(folder);
    paintLogoutTip(folder.sub("tip"));
}

}  // namespace art
