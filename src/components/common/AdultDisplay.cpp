/*
 * Works out the answer afresh at each call from the switches and login data that URLManager holds.
 */
#include "components/common/AdultDisplay.h"

#include "utils/URLManager.h"

namespace {

bool isOn(const char *displaySwitch)
{
    return URLManager::version_data[displaySwitch] == "Y";
}

bool isVerified()
{
    return URLManager::login_data["authBirthdayAdultYN"] == "Y";
}

} // namespace

bool AdultDisplay::isAllowed()
{
    if (isAllowedAsVerified())
        return true;
    // A verified user has only the rule above to admit him.
    return !isVerified() && isOn(URLManager::isLoggedIn() ? "displayChildAdultYN" : "displayGuestAdultYN");
}

bool AdultDisplay::isAllowedAsVerified()
{
    return isOn("displayAdultYN") || (isVerified() && isOn("displayAuthAdultYN"));
}
