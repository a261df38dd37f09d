#pragma once
// A label filled from the game's text table (LocalisationManager).
#include "locale/LocalisedLabelBehaviour.h"

class LocalisedTextBehaviour final : public LocalisedLabelBehaviour {
protected:
    std::string LookUp(std::string_view key, bool richText) const override;
    LangCode TableLanguage() const override;
};
