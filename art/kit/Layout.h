#pragma once

#include <memory>
#include <string>

#include "art/kit/Brushes.h"
#include "art/kit/Motion.h"
#include "art/kit/Particles.h"

namespace art {

class Layout;
struct NodeData;

/// What a node shows: a fresh picture, which is saved beside the layout; one that `Folder::save` gave back; or the
/// path of a picture that another recipe paints.
struct Image {
    std::string path;
    std::shared_ptr<const Picture> picture;

    Image() = default;
    Image(const Picture& fresh);
    Image(const char* file);
    Image(std::string file);
    Image(std::string file, const Picture& saved);
};

/// Fonts for labels; docs/art.md shows them all.
namespace font {
inline constexpr const char* kBold = "fonts/ARLRDBD_new.ttf";
inline constexpr const char* kBook = "fonts/utsaah.ttf";
inline constexpr const char* kSlab = "fonts/BKANT.ttf";
/// Bitmap fonts, whose size is set by scaling the label: 0.5 gives capitals about 17 points high.
inline constexpr const char* kWhiteDigits = "fonts/ziti2.fnt";
inline constexpr const char* kGoldDigits = "fonts/ziti10.fnt";
}  // namespace font

struct LabelStyle {
    std::string font = font::kBold;
    double size = 18;
    Color color = color::kWhite;
    Align align = Align::Center;
    /// The width at which it wraps, and the width it shrinks to stay within; 0 is none.
    double wrap = 0;
    double fit = 0;
    /// For outline fonts.
    Color outline;
};

/// A handle to a node of a layout. Calls that add a child give the child; the others give the node itself.
/// A child's position counts from the lower left corner of its parent's box; a group has no box, so its children
/// count from the group's own position. The name may be empty.
class Node {
public:
    Node group(const std::string& name, Point at = {}) const;
    Node sprite(const std::string& name, const Image& image, Point at = {}) const;
    /// An additive sprite.
    Node light(const std::string& name, const Image& image, Point at = {}) const;
    Node button(const std::string& name, const ButtonLooks& looks, Point at = {}) const;
    Node button(const std::string& name, const Image& normal, const Image& pressed, const Image& disabled,
                Point at) const;
    /// An invisible button.
    Node touchArea(const std::string& name, Size size, Point at = {}) const;
    /// Text that the game may change. Left- and right-aligned labels are anchored at that side.
    Node label(const std::string& name, const std::string& text, Point at = {}, const LabelStyle& look = {}) const;
    Node textField(const std::string& name, const std::string& placeholder, Size size, Point at, int maxLength,
                   const LabelStyle& look = {}) const;
    Node colorLayer(const std::string& name, Color fill, Rect area = Rect(kScreen)) const;
    Node progress(const std::string& name, const Image& image, Point at, double percent = 100) const;
    Node particles(const std::string& name, const Particles& system, Point at = {}) const;
    Node clip(const std::string& name, Rect area) const;
    /// Clips to a picture whose lower left corner lies at `corner`.
    Node stencil(const std::string& name, const Image& image, Point corner) const;
    /// Scrolls sideways when `inner` is wider than the area, else up and down.
    Node scroll(const std::string& name, Rect area, Size inner) const;
    Node pages(const std::string& name, Rect area) const;

    // The resting state. Set it before playing motions, which start from it.
    Node tag(int number) const;
    Node z(int order) const;
    Node anchor(Point share) const;
    Node scale(double factor) const { return scale(factor, factor); }
    Node scale(double across, double up) const;
    Node rotation(double degrees) const;
    /// From 0 to 1.
    Node opacity(double share) const;
    Node tint(Color color) const;
    Node hidden() const;
    Node mirrored() const;
    /// Gives the node a box.
    Node sized(Size box) const;

    Size size() const;
    /// The middle of the box, as its children count.
    Point center() const { return size().center(); }

    // The timeline, at 60 frames a second.

    /// Before the frames the first pose holds and after them the last, until another motion takes over.
    /// To move in two ways at once, add the motions.
    Node play(const Motion& movement, int from, int to) const;
    /// Visible only within these frames, and within those of other such calls.
    Node showDuring(int from, int to) const;
    /// Shows the pictures in turn, `loops` times over.
    Node flipbook(const Frames& pictures, int from, int to, int loops = 1) const;
    Node event(int frame, const std::string& name) const;
    /// Names a frame range of a skeleton.
    Node animation(const std::string& name, int from, int to) const;

    // Ready-made dressing, added as children and moving between two frames.

    /// Turning rays over a glow. The turn ends as it began, so the frames may loop.
    Node sunburst(Point at, double diameter, int from, int to, Color color = color::kGold) const;
    /// Sparkles that come and go all over an area.
    Node twinkles(Rect area, int count, int from, int to) const;
    /// A flash from which copies of `piece` fly out and fade.
    Node explosion(const Picture& piece, Point at, double reach, int from, int to, int count = 12) const;

private:
    friend class Layout;
    Node(Layout& layout, NodeData& data) : layout_(&layout), data_(&data) {}

    Node add(const char* type, const std::string& name, Point at) const;
    Node show(const char* key, const Image& image) const;
    void playShine(const Motion& movement, int from, int to) const;

    Layout* layout_;
    NodeData* data_;
};

}  // namespace art
