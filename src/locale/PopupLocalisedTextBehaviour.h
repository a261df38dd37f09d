#pragma once
// A label of a standard popup filled from the standard-popup table
// (PopupLocalisationManager). It follows language changes like the game's
// labels, since the popup texts follow the game's language.
#include "locale/LocalisedLabelBehaviour.h"

class PopupLocalisedTextBehaviour final : public LocalisedLabelBehaviour {
protected:
    std::string LookUp(std::string_view key, bool richText) const override;
    LangCode TableLanguage() const override;
};
