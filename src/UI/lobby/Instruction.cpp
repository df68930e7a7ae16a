#include "src/UI/lobby/Instruction.h"

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

constexpr const char* kLayout = "instruction/MainScene.csb";
constexpr const char* kName = "instruction";

}  // namespace

bool Instruction::canShow() {
    return director().files().exists(kLayout);
}

Handle<Instruction> Instruction::instance() {
    const auto scene = kovi::scene();
    return scene ? scene->find<Instruction>(kName) : nullptr;
}

void Instruction::ctor(Vec2 position) {
    setName(kName);
    setPosition(position);
    CCSNode::ctor(kLayout);
}

void Instruction::show() {
    // Only one pointer can be found again, so an earlier one would stay for good.
    if (const auto earlier = instance()) earlier->hide();
    addToScene();
    runTimeLine({0, 80}, true);
}

}  // namespace valtoria
