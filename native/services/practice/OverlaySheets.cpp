/*
 * Puts each question or video on the director's overlay as a sheet that takes over the answer
 * callback; without a director the answer is no, given before the call returns.
 */
#include "native/services/practice/OverlaySheets.h"

#include "engine/scene/Director.h"
#include "native/services/practice/QuestionSheet.h"
#include "native/services/practice/VideoSheet.h"

namespace native {

void OverlaySheets::ask(const Question& question, Answer answer) {
    if (!director_) return answer(false);
    director_->overlay().add(engine::create<QuestionSheet>(question, std::move(answer)));
}

void OverlaySheets::playVideo(engine::Seconds length, Answer answer) {
    if (!director_) return answer(false);
    director_->overlay().add(engine::create<VideoSheet>(length, std::move(answer)));
}

}  // namespace native
