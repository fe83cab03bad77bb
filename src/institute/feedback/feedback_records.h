#pragma once

// A feedback question with its options and, once the service has evaluated
// it, its result by rating bucket. The service computes every figure; the
// client reads them and sends questions back with the chosen answers.

#include "core/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace vantel {

// One rating bucket of an evaluated result.
struct FeedbackAnalyticExcellent {
    VANTEL_RECORD(FeedbackAnalyticExcellent,
        (double, percentage, "percentage")
        (qint64, multiply, "multiply")
        (std::vector<qint64>, arr, "arr")
        (qint64, factor, "factor"));
};

// One bucket of the three-bucket result under "1".
struct The1Excellent {
    VANTEL_RECORD(The1Excellent,
        (qint64, count, "count")
        (qint64, multiply, "multiply")
        (double, percentage, "percentage"));
};

struct The1 {
    VANTEL_RECORD(The1,
        (The1Excellent, excellent, "excellent", required)
        (The1Excellent, satisfaction, "satisfaction", required)
        (The1Excellent, poor, "poor", required));
};

// One evaluated result, bucketed by rating.
struct FeedbackAnalytic {
    VANTEL_RECORD(FeedbackAnalytic,
        (std::optional<FeedbackAnalyticExcellent>, excellent, "excellent")
        (std::optional<FeedbackAnalyticExcellent>, good, "good")
        (std::optional<FeedbackAnalyticExcellent>, satisfaction, "satisfaction")
        (std::optional<FeedbackAnalyticExcellent>, average, "average")
        (std::optional<FeedbackAnalyticExcellent>, poor, "poor")
        (double, ovPercentage, "ov_percentage")
        (double, avgPercentage, "avg_percentage")
        (std::optional<The1>, the1, "1")
        (QString, staffId, "staffId")
        (QString, subjectMaster, "subjectMaster")
        (std::vector<qint64>, avgPercentageArr, "avg_percentage_arr"));
};

// One answer option; `selected` is the answerer's choice.
struct FeedbackOption {
    VANTEL_RECORD(FeedbackOption,
        (QString, optionSno, "option_sno")
        (QString, option, "option")
        (QString, id, "_id")
        (bool, selected, "selected"));
};

// One question of a feedback. "Option" questions are answered by choosing an
// option; "Desc" (or "Descriptive") ones by `descriptiveAnswer`.
struct FeedbackQuestion {
    VANTEL_RECORD(FeedbackQuestion,
        (QString, questionSno, "question_sno")
        (QString, questionTitle, "question_title")
        (QList<FeedbackOption>, options, "options")
        (QString, id, "_id")
        (std::optional<FeedbackAnalytic>, analytic, "analytic")
        (QString, isSssBackground, "is_sss_background", QStringLiteral("No"))
        (QString, questionType, "question_type")
        (QString, descriptiveAnswer, "descriptive_answer")
        (bool, isStaticMark, "isStaticMark"));
};

}  // namespace vantel
