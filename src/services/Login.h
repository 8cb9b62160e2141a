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
/// wait, and the login with it, ends with the owner of `granted`: an answer that comes later logs nobody in.
void logIn(const Form &form, Callback<> granted);
/// Forgets the user at once, without waiting for the answer. His stored login stays.
void logOut(APIService::Handler answered = {});

} // namespace Login
