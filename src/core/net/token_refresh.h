#pragma once

// Renewal of the session token: POST "auth/refresh" on the v3 address with
// {"refreshToken": the token without "Bearer ", "userId": the user id}; the
// answer's "tokens"."accessToken" (a string) becomes the token.

#include "core/async/latch.h"
#include "core/net/http_client.h"
#include "core/state/scope.h"

#include <QCoroTask>

#include <optional>

namespace vantel {

// The session refresh, at most once per provider container: the first read
// starts it, later reads see the running or finished one. Its own client has
// no pipeline (no token, no log id, no retry, no decryption) and takes only
// 200-299 as success. A 401 answer starts the session-expired flow; any other
// failure, or an answer without a usable token, leaves the stored token alone.
extern const state::Provider<SharedCompletion> tokenRefreshProvider;

// A fresh token for another stored account (the account switch). Goes through
// `client`'s whole pipeline. Nothing when the token or user id is empty, when
// the token is only "bearer" prefixes, on any failure, or when the answer has
// no usable token; otherwise the token with one "Bearer " prefix.
QCoro::Task<std::optional<QString>> refreshTokenForSwitchAccount(ClientPtr client, QString token, QString userId);

// "tokens"."accessToken" of an answer, trimmed, with one "Bearer " prefix;
// nothing when absent, not a string, or blank.
std::optional<QString> accessTokenOf(const boost::json::value& answer);

}  // namespace vantel
