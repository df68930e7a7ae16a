#include "native/download/PictureCheck.h"

#include "engine/render/PictureFile.h"

namespace native {

void checkPicture(const std::filesystem::path& file) {
    if (engine::PictureFile::isPicture(file)) engine::PictureFile{file};
}

}  // namespace native
