#pragma once

#include "native/services/practice/Sheet.h"

namespace native {

/// A yes-or-no question of the store or the social network, with the buttons "confirm" and "cancel".
class QuestionSheet : public Sheet {
public:
    void ctor(const Question& question, Sheets::Answer answer);

private:
    void addEmblem(Question::Service service, engine::Color accent);
};

}  // namespace native
