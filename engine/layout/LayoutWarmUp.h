#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Worker.h"
#include "engine/files/Files.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;
struct ParticleRecipe;
class Texture;
struct LayoutData;
struct NodeData;

/// Readies layouts that are about to show, so that the frame which first builds and draws one costs no more than the
/// next: each is parsed on another thread, and its pictures, font pages and particles' pictures are decoded in the
/// background and handed to the renderer a frame's share at a time. What is readied is held until a tree is built from
/// its layout and it is all with the renderer, so that a release of unused pictures in between leaves it, and from then
/// on goes as any picture of that tree. A picture, bitmap font or particle file that code shows by name is readied in
/// the same way, and held until something draws the picture, a label takes the font, or a particle system the file.
class LayoutWarmUp final : public Node {
public:
    void ctor();
    ~LayoutWarmUp() override;

    /// Layouts, skeletons (by their ".json", beside which lies their ".atlas"), pictures, bitmap fonts and particle
    /// files, in place of what was asked before. Files that are missing or corrupt are left to their show to report.
    void prepare(const std::vector<std::string>& files);
    /// Pictures held and readied from now on, in place of those kept before, whether they are drawn or not: for those
    /// that come and go on screen, so that a release of unused pictures while they are off leaves them.
    void keep(std::vector<std::shared_ptr<Texture>> pictures);
    /// The files asked for that are still held, unshown: layouts parsed or being parsed, and pictures.
    std::vector<std::string> held() const;
    /// Whether each of those, and each picture kept, is with the renderer: a layout parsed, and all its pictures.
    bool isReady() const;
    /// Whether it waits for work in the background that no frame can hasten: a parse, the reading of folders, or a
    /// decoding that it has asked for and that a decoder has in hand.
    bool awaitsWorkAhead() const;

private:
    struct Parse;
    struct Prepared {
        Files::Source source;
        /// A skeleton's, which names its pictures.
        std::optional<Files::Source> atlas;
        std::shared_ptr<Parse> parse;
        std::shared_ptr<const LayoutData> data;
        /// Its pictures and fonts, by name, still to look up.
        std::vector<std::string> files;
        std::vector<std::shared_ptr<Texture>> textures;
        std::vector<std::shared_ptr<Font>> fonts;
        std::vector<std::shared_ptr<const ParticleRecipe>> recipes;
        bool isResident = false;
        /// A picture, font or particle file of its own, which is its only file, rather than a layout.
        bool isPicture = false;
    };

    void update();
    /// Whether it is built or drawn, and so is held elsewhere.
    static bool isShown(const Prepared& each);
    /// Gives whether it is still of use.
    bool finishParse(Prepared& layout);
    /// Looks up no more than a frame's share of the files that are still to look up.
    void lookUp(Prepared& layout, int& share);

    std::vector<Prepared> prepared_;
    std::vector<std::shared_ptr<Texture>> kept_;
    bool isKeptResident_ = true;
    /// Of the folders of what is prepared. Files are looked up once it is done, or a few frames on.
    Files::ReadAhead readAhead_;
    int framesWaitedForReading_ = 0;
    Worker parser_{Worker::Kind::ahead};
};

/// The pictures that a tree can show, each once: its hidden parts' too, every look of its buttons and the pages of its
/// bitmap fonts. For `keep`, where a tree is built before it shows.
std::vector<std::shared_ptr<Texture>> picturesOf(const Node& root);

}  // namespace engine
