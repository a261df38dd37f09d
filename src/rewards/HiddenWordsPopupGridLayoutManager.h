#pragma once
// The reward popup's list: one entry per hidden word found since the last
// reward, in the order found, made from the word template under this object.
#include <string>

#include "engine/core/Component.h"

class HiddenWordsPopupGridLayoutManager : public engine::Component {
public:
    // A Prefabs template whose Label (on it or a child) takes the word.
    std::string wordTemplate;

protected:
    void Start() override;
};
