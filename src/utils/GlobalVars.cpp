/*
 * Holds the bag's storage and a reset that clears the shared state between uses.
 */
#include "utils/GlobalVars.h"

GlobalVars::Bag GlobalVars::vars;

void GlobalVars::reset()
{
    DEVICE_TYPE = DEVICE_VERSION = currentNetwork = QString();
    DEVICE_TOKEN = "";
    textFilter = WordFilter();
    vars = {};
    adminBlind = mainComp = false;
    chatKeepLimit = defaultChatKeepLimit;
}
