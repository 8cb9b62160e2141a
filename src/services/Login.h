#pragma once

#include "services/APIService.h"

/// Logging in by hand, and logging out. Both run to their end whatever becomes of the page that asked.
namespace Login {

struct Form {
    QString loginId;
    QString loginPw;
    bool saveId = true;
    bool autoLogin = true;
};

/// `granted` runs once the user is logged in and remembered as he chose; a refusal shows its message. The
/// wait ends with the owner of `granted`, and so does the login: an answer that comes later, or after the
/// session has changed, logs nobody in, and the service is told so.
void logIn(const Form &form, Callback<> granted);
/// Forgets the user at once, without waiting for the answer. His stored login stays.
void logOut(APIService::Handler answered = {});
/// Ends at the service the session that a login's answer brings, when it is not to be the one in use: the
/// service has logged the user in all the same, and whoever held its key would act as him.
void endUntaken(const Value &answer);

} // namespace Login
