/*
 * Builds the fixed scene of a slot machine, names its art, and links the drawn reels to the play
 * held by a ThemeControl. ctor copies the description's numbers, then makes the scene, the picture
 * table and the background loads from them. setControl comes later and creates the reels; until
 * then the accessors for result, board, fillers, reels and cells have nothing to read, since they
 * go through ctl or spinLayer. During play, handleKey and runHandler match result keys to a
 * machine's own shows. unloadRes gives back what the loading step asked for.
 */
#include "src/Model/Theme.h"

#include <fmt/format.h>

#include "engine/effects/GridNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/User.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/Star.h"
#include "src/UI/store/HappyHourIcon.h"

namespace valtoria {
namespace {

constexpr float kCellWidth = 114;
constexpr float kSidePictureHeight = 348;
/// The reels stand this much above the middle of the screen.
constexpr float kReelLift = 15;
/// Floors and separators begin below the window.
constexpr float kFloorBottom = -9;

/// The free-spin counter shakes with the reels. Between runs it waits behind the footer, which is drawn above the
/// machine.
constexpr Vec2 kCounterHidden{kDesignCenter.x, 55};
constexpr Vec2 kCounterShown{kDesignCenter.x, 87};
constexpr Vec2 kCounterNumber{175, 16};
/// Asking for a picture reads its file's header: a machine's frame animations have hundreds, which would all be read
/// in the frame that builds the machine.
constexpr std::size_t kFramePicturesAskedPerFrame = 24;

}  // namespace

std::vector<std::string> FrameSet::names() const {
    std::vector<std::string> names;
    // The range is half open: pattern "wild/{}.png" with first 3 and count 2 gives "wild/3.png"
    // and "wild/4.png", and a count of 0 gives an empty list.
    for (int number = first; number < first + count; ++number)
        names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

// The order matters: getPic needs themeid, and initPics needs count and row, so the plain fields
// are filled before the init steps run. Only a pointer to the description is kept.
void Theme::ctor(const ThemeInfo& description) {
    info_ = &description;
    themeid = description.id;
    count = description.symbols;
    row = description.rows;
    cellw = kCellWidth;
    // Keeps the reel block almost equally high for either layout: 4 rows of 83 make 332, 3 rows of
    // 110 make 330.
    cellh = row == 4 ? 83 : 110;
    // A view of the table's first entries, so the description may not ask for more lines than the
    // table for this row count has.
    lines = kovi::PAYTABLES(row).first(description.lines);
    setName("theme");
    initLayout();
    initPics();
    preLoadResAsync();
}

void Theme::initLayout() {
    shakyNode = add(create<GridNode>());
    const auto [overhang, drop] = info().sideOffset;
    // Positions are those of the lower corners, so the picture height is taken off the top edge.
    // The overhang pushes both pictures outwards by the same amount, left on one side and right on
    // the other.
    const float bottom = kDesignSize.height - kSidePictureHeight - drop;
    left = shakyNode->add(create<Sprite>(getPic("back_left.png")), {-overhang, bottom});
    left->setAnchor(anchor::bottomLeft);
    right = shakyNode->add(create<Sprite>(getPic("back_right.png")), {kDesignSize.width + overhang, bottom});
    right->setAnchor(anchor::bottomRight);

    star = add(create<Star>(themeid), {52, kDesignSize.height - 95});
    freeSpinNode = shakyNode->add(create<Sprite>("theme/freespin_back.png"), kCounterHidden, 10);
    freeSpinLabel = freeSpinNode->add(FONTS::create(12), kCounterNumber);
    showSaleIcon();
}

void Theme::showSaleIcon() {
    // Without an icon iconCnt stays as it is, so the next icon takes this place.
    if (const auto icon = User::getInstance().getSaleIcon()) {
        add(icon, {732, 305});
        ++iconCnt;
    }
}

// Fills keys and pics together: ordinary numbers first, then the machine's special keys. Key 3
// gets "i_3.png" and the wild "i_w.png" from the machine's folder. The diamond has shared pictures
// for 3 and 4 rows only; with another row count it gets none, and the last step drops it from
// keys.
void Theme::initPics() {
    keys.clear();
    for (int number = 0; number < count; ++number) keys.emplace_back(number);
    keys.insert(keys.end(), info().specialKeys.begin(), info().specialKeys.end());
    for (const Symbol key : keys) {
        if (key != kDiamond) {
            pics[key] = getPic("i_" + key.text() + ".png");
        } else if (row == 3 || row == 4) {
            pics[key] = fmt::format("common/5X{}_d.png", row);
        }
    }
    // A key without a picture is no filler.
    std::erase_if(keys, [this](Symbol key) { return !pics.contains(key); });
}

void Theme::setControl(ThemeControl& control) {
    ctl = &control;
    // The lower left corner of a block centred on the screen and then lifted. Five reels of three
    // rows are 570 by 330, so the corner lies 285 left of the centre and 165 - 15 = 150 below it.
    const Vec2 corner = kDesignCenter - Vec2{getWidth(), getHeight()} / 2 + Vec2{0, kReelLift};
    // Cells may ask for the reel block while they are made, so it is known before it is filled.
    spinLayer = shakyNode->add(create<SpinLayer>(*this), corner, -1);
    spinLayer->buildReels();
}

SpinResult* Theme::result() const {
    return ctl->rets.get();
}

const Board& Theme::board() const {
    return ctl->getRetMatrix();
}

Specials& Theme::specials() const {
    return ctl->specials;
}

bool Theme::inFreeSpins() const {
    return ctl->freewin.has_value();
}

std::deque<Symbol>& Theme::fillers(int reel) const {
    // Reels count from 1 but the containers from 0, so reel 1 is entry 0. The same shift is made
    // in reel().
    return ctl->caches.at(reel - 1);
}

SpinCol& Theme::reel(int reel) const {
    return *spinLayer->spins.at(reel - 1);
}

ReelCell& Theme::cellAt(int reelNumber, int cellRow) const {
    return reel(reelNumber).getRetCell(cellRow);
}

Node& Theme::animateNode() const {
    return *spinLayer->animateNode;
}

void Theme::handleKey(KeyReader key, Stage stage, std::function<void(SpinResult&)> handler) {
    // Registering the key for reading is part of this call; a handler whose key is not read from
    // results would not find it there. The handler list keeps the name as a view, so its text must
    // outlive the theme.
    readKey(key);
    handlers_.push_back({key.name, stage, std::move(handler)});
}

bool Theme::runHandler(Stage stage, SpinResult& result) {
    // At most one handler runs per call. The next one gets its turn when the stage is run again,
    // which works because a handler takes its key out; a key left in would select the same handler
    // again. A handler must not register others while it runs, since growing the list can move the
    // function being executed.
    for (const Handler& handler : handlers_) {
        if (handler.stage != stage || !result.has(handler.key)) continue;
        handler.run(result);
        return true;
    }
    return false;
}

std::string Theme::getPic(std::string_view name) const {
    if (name.starts_with('#')) return std::string(name);
    // For theme 7, "sep.png" becomes "theme_resource/theme7/sep.png".
    return fmt::format("{}/{}", folderOf(themeid), name);
}

std::string Theme::folderOf(int themeId) {
    return fmt::format("theme_resource/theme{}", themeId);
}

Vec2 Theme::getCellPos(int cellRow, int cellCol) const {
    // The half steps back from a cell's far edge to its centre: with cells 114 by 110, row 1 of
    // reel 1 is at (57, 55), and row 0 at height -55.
    return {cellw * (cellCol - 0.5), cellh * (cellRow - 0.5)};
}

Handle<Sprite> Theme::colBackgroundSprite(int reel, bool free) const {
    auto floor = create<Sprite>(floorPicture(free));
    floor->setAnchor(anchor::bottomLeft);
    floor->setPosition({cellw * (reel - 1.0), kFloorBottom});
    return floor;
}

// The reel number is ignored because the same two floor pictures serve each reel here; an override
// may tell them apart.
void Theme::updateReelFreeBack(Sprite& floor, bool on, int) {
    floor.setPicture(floorPicture(on));
}

std::string Theme::floorPicture(bool free) const {
    return getPic(free ? "floor2.png" : "floor1.png");
}

Handle<Sprite> Theme::sepSprite(int reel) {
    auto separator = create<Sprite>(getPic("sep.png"));
    // Anchored at its middle, the separator straddles the boundary: reel 3's is centred on x =
    // 228, where reel 2 ends.
    separator->setAnchor(anchor::bottom);
    separator->setPosition({cellw * (reel - 1.0), kFloorBottom});
    return separator;
}

void Theme::showFreeSpinNode(int spinsLeft, bool slideIn) {
    freeSpinLabel->setString(std::to_string(spinsLeft));
    // Later spins of a run can pass false, which changes the number and leaves the counter where
    // it is.
    if (slideIn) freeSpinNode->runAction(act::moveTo(0.5s, kCounterShown));
}

void Theme::hideFreeSpinNode() {
    freeSpinLabel->setString("");
    // A slide still under way would carry the counter back up after it is hidden, so it is stopped
    // before the position is set.
    freeSpinNode->stopAllActions();
    freeSpinNode->setPosition(kCounterHidden);
}

std::optional<Board> Theme::getRetsForFreespin() {
    // An empty board means there is no result to keep. Otherwise the board is handed over by
    // value, not as a reference into the controller.
    if (board().empty()) return std::nullopt;
    return board();
}

Handle<FreeSpinDialogBase> Theme::getFreeSpinStartDialog() {
    return create<FreeSpinDialog>();
}

std::string Theme::freeSpinStartLayout() const {
    return std::string{FreeSpinDialog::kLayout};
}

void Theme::preLoadResAsync() {
    TextureCache& textures = director().textures();
    for (const std::string& sheet : info().plistAnimate) {
        // The frames are named at once, so that a spin that comes before the pixels finds them: reading a sheet
        // decodes nothing, and a frame drawn early decodes its picture then.
        textures.addSheet(getPic(sheet + ".plist"));
        textures.loadAsync(getPic(sheet + ".png"), *this);
    }
    std::vector<std::string> pictures;
    for (const FrameSet& set : info().frameAnimate) {
        for (const std::string& name : set.names()) pictures.push_back(getPic(name));
    }
    // A share on each frame from the next on, while the loading view covers the machine.
    for (std::size_t first = 0; first < pictures.size(); first += kFramePicturesAskedPerFrame) {
        const auto begin = pictures.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = pictures.begin() +
                         static_cast<std::ptrdiff_t>(std::min(pictures.size(), first + kFramePicturesAskedPerFrame));
        // With 60 pictures the shares are 24, 24 and 12, asked for 1, 2 and 3 frames from now.
        // Each callback owns its share, as the full list is gone when it runs.
        after(frames(1 + static_cast<double>(first / kFramePicturesAskedPerFrame)),
              [this, share = std::vector<std::string>(begin, end)] {
                  for (const std::string& name : share) director().textures().loadAsync(name, *this);
              });
    }
}

// Walks the same lists as preLoadResAsync and builds the paths the same way, so each name matches
// the one that was loaded. A change to one of the two must be made in the other.
void Theme::unloadRes() {
    TextureCache& textures = director().textures();
    for (const std::string& sheet : info().plistAnimate) {
        textures.removeSheet(getPic(sheet + ".plist"));
        textures.release(getPic(sheet + ".png"));
    }
    for (const FrameSet& frames : info().frameAnimate) {
        for (const std::string& name : frames.names()) textures.release(getPic(name));
    }
}

}  // namespace valtoria
