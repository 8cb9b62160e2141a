#pragma once

#include "platform/http/HttpClient.h"

/// The client of the service's HTTP API.
struct APIService {
    using Handler = Callback<const Value &>;

    static void reset();
    static HttpClient &http();

    /// Posts the fields to the route of that label; a label without a route sends nothing.
    /// `resultFunction` gets the answer, or null when it is empty or not JSON. After a transport fault
    /// `faultFunction` runs in its place, and the server check follows.
    static void send(const QString &label, const Value &value = {}, Handler resultFunction = {},
                     Handler faultFunction = {});
    /// Sends while the spinner shows that message: until the request ends, or the waiter goes. The waiter is
    /// the handler's owner unless another is named.
    static void sendWithSpinner(const QString &message, const QString &label, const Value &value,
                                Handler resultFunction, QObject *waiter = nullptr);
    static bool isSuccess(const Value &answer) { return answer["successYN"] == "Y"; }
    /// No HTTP answer came, and not because a server that took the request hung while the network is up.
    static bool isOffline(const HttpResponse &response);

    /// Finds out why a request has failed, and raises the service fault that says so.
    static void dbServerConnectChk(Handler inService = {});
};
