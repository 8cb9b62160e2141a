#pragma once

#include "platform/core/Base64.h"

/// The form in which chat lines travel.
struct ParamUtil {
    static QString paramBase64Encoder(const QString &text) { return Base64::encode(text); }
    static QString paramBase64Decoder(const QString &base64) { return Base64::decode(base64); }
};
