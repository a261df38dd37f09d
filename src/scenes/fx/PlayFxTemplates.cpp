#include "scenes/fx/PlayFxTemplates.h"

// Runs each template file's registration; a new effect is added here.
void RegisterPlayFxTemplates() {
    RegisterFlyingStarTemplate();
    RegisterStarParticleBurstTemplate();
    RegisterCompletionFaceTemplate();
    RegisterHelpFacesTemplates();
}
