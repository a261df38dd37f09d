/*
 * Walks the categories in order and gives each one its own card; without a template it logs an
 * error and builds nothing.
 */
#include "home/LevelSelectionListCreator.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "home/LevelSelectionCardManager.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/GameDataUtility.h"

void LevelSelectionListCreator::Start() {
    if (!cardTemplate) {
        engine::Log::Error("CategoryScene: the list has no card template");
        return;
    }
    engine::GameObject& parent = list ? *list.Get() : gameObject();
    for (Category* category : CategoryUtility::Categories()) {
        // Has to come before the card is filled, since InitializeCard writes the counts and
        // completion into its widgets as they are then.
        GameDataUtility::LoadCategoryDataFromJSON(*category);
        cardTemplate(parent).InitializeCard(*category);
    }
}
