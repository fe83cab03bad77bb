// Precompiled for the library and the tests: the Qt, Boost and core headers
// nearly every file includes. Keep it to headers that rarely change.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <QCoroTask>

#include <boost/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/net/http_client.h"
#include "core/records/record.h"
#include "core/state/scope.h"
