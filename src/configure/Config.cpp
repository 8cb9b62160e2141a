/*
 * Fills the build settings from macros that the build must define.
 */
#include "configure/Config.h"

const QString Config::ENV_URL = PELORA_ENV_URL;
const QString Config::PARTNER_SITE = PELORA_PARTNER_SITE;
const QString Config::PUSH_SENDER = PELORA_PUSH_SENDER;
const QString Config::APP_ID = PELORA_APP_ID;
const QString Config::APP_VERSION = PELORA_APP_VERSION;
