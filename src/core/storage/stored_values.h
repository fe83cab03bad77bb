#pragma once

// What the program reads back from its own files at start-up, as functions of
// the stored bytes or JSON alone: the storage services call them, and so do
// the fuzz targets, which feed them damaged files.

#include "core/storage/primary_user.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace vantel {

// The values of the preferences file; nothing when it is not a JSON object.
std::optional<boost::json::object> preferencesFromBytes(const QByteArray& bytes);

// A stored account from its row in the accounts database, which never holds
// the session id: that member reads as empty. Throws RecordError.
PrimaryUser storedAccountFromJson(const boost::json::value& row);

// A field's stored input history: its texts in order; anything else is
// left out.
QStringList inputHistoryFromJson(const boost::json::value& stored);

}  // namespace vantel
