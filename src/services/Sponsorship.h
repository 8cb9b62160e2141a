#pragma once

#include "services/APIService.h"

/// A payment of hearts to the channel that is being watched.
struct Sponsorship {
    /// The answer is stored whatever has become of the payer, but replaces the grant and the refusal only
    /// while that channel is still watched. `ended` gets it then, or null when none came.
    static void pay(const QString &mediaCode, int hearts, APIService::Handler ended);
    /// Whether a payment, this kind or another, was refused for want of hearts.
    static bool lacksHearts(const Value &answer) { return answer["return"]["code"] == "needCoinPurchase"; }
};
