#include "forms/service/form_submission.h"

#include "core/json/json.h"
#include "forms/rules/select_group_utils.h"

#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <atomic>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace vantel {

namespace bj = boost::json;

namespace {

const QStringList kAddressKeys{u"studentAddress"_s, u"studentPincode"_s, u"studentDistrict"_s, u"studentState"_s};

bool hasTickedSameAs(const FormSection& section)
{
    for (const FormChecklist& field : section.formChecklist)
        if (field.formChecklistTypo == field_kind::sameAs && field.mainValue == u"true")
            return true;
    return false;
}

// The answer of the top-level field keyed `key` in any section; the empty
// text when none is.
QString answerKeyed(const FormSections& sections, const QString& key, SameAsSource source)
{
    QString found;
    for (const FormSection& section : sections)
        for (const FormChecklist& field : section.formChecklist)
            if (field.formChecklistKey == key) {
                if (source == SameAsSource::firstFound)
                    return field.mainValue;
                found = field.mainValue;
            }
    return found;
}

void setAnswer(bj::object& into, const QString& key, const QString& answer)
{
    into[json::fromQString(key)] = json::fromQString(answer);
}

// One source's two lists; `seen` keeps the pairs added from it.
struct SourceLists {
    bj::array& ids;
    bj::array& pairs;
    std::set<std::pair<QString, QString>> seen;
};

void collectSubjectGroup(const QList<SubjectEntry>& entries, SourceLists& into)
{
    for (const SubjectEntry& entry : entries) {
        if (entry.isEmpty())
            continue;
        const QString key = entry.key();
        const QString subjectId = entry.subjectId();
        const bj::value id = json::fromQString(subjectId);
        if (std::find(into.ids.begin(), into.ids.end(), id) == into.ids.end())
            into.ids.push_back(id);
        if (into.seen.insert({key, subjectId}).second)
            into.pairs.push_back(bj::object{{json::fromQString(key), id}});
    }
}

bj::value decodeNow(const QString& normalized) { return json::parse(normalized.toStdString()); }

std::atomic<int> workerDecodes{0};

}  // namespace

PreparedSections prepareSectionsForSubmit(const FormSections& sections)
{
    if (std::optional<QString> error = SelectGroupUtils::findValidationError(sections))
        return {sections, std::move(error)};
    return {SelectGroupUtils::normalizeSections(sections), std::nullopt};
}

FormFields extractFormFields(const FormSections& sections, SameAsSource source)
{
    FormFields out;
    for (const FormSection& section : sections) {
        const bool sameAs = hasTickedSameAs(section);
        for (const FormChecklist& field : section.formChecklist) {
            if (!field.formChecklistKeyStatus.isEmpty()) {
                out.dynamicAnswers.append({field.formChecklistKey, field.mainValue});
                for (const FormChecklist& nested : field.nestedFormChecklist) {
                    out.dynamicAnswers.append({nested.formChecklistKey, nested.mainValue});
                    for (const FormChecklist& deeper : nested.nestedFormChecklistNested)
                        out.dynamicAnswers.append({deeper.formChecklistKey, deeper.mainValue});
                }
                continue;
            }
            if (sameAs && kAddressKeys.contains(field.formChecklistKey)) {
                const QString current = u"studentCurrent"_s + field.formChecklistKey.mid(7);
                setAnswer(out.staticAnswers, field.formChecklistKey, answerKeyed(sections, current, source));
                continue;
            }
            setAnswer(out.staticAnswers, field.formChecklistKey, field.mainValue);
            for (const FormChecklist& nested : field.nestedFormChecklist) {
                setAnswer(out.staticAnswers, nested.formChecklistKey, nested.mainValue);
                for (const FormChecklist& deeper : nested.nestedFormChecklistNested)
                    setAnswer(out.staticAnswers, deeper.formChecklistKey, deeper.mainValue);
            }
        }
    }
    return out;
}

SubjectLists extractSubjects(const FormSections& sections)
{
    SubjectLists out;
    SourceLists chosen{out.chosenIds, out.chosenPairs, {}};
    SourceLists major{out.majorIds, out.majorPairs, {}};
    SourceLists nested{out.nestedIds, out.nestedPairs, {}};
    for (const FormSection& section : sections)
        for (const NestedSection& group : section.nestedSection) {
            collectSubjectGroup(group.mainValue, chosen);
            collectSubjectGroup(group.majorSubject, major);
            collectSubjectGroup(group.nestedSubject, nested);
        }
    return out;
}

bj::array transformDynamicKeys(const QList<std::pair<QString, QString>>& dynamicAnswers)
{
    bj::array out;
    out.reserve(size_t(dynamicAnswers.size()));
    for (const auto& [key, value] : dynamicAnswers)
        out.push_back(bj::object{{"key", json::fromQString(key)}, {"value", json::fromQString(value)}});
    return out;
}

bj::array buildMultiField(const FormSections& sections)
{
    bj::array out;
    for (const FormSection& section : sections)
        for (const JsonObject& row : section.multiData)
            if (!row->empty())
                out.push_back(row.get());
    return out;
}

bj::object buildChargesMap(const NewCharges& charges)
{
    return bj::object{
        {"num_platform_percent", charges.platformCharges.percentage},
        {"num_platform_max", charges.platformCharges.maximum},
        {"num_trans_pecent", charges.transactionCharges.percentage},
        {"num_trans_max", charges.transactionCharges.maximum},
        {"num_app_max", charges.applicationCharges},
    };
}

bj::array dataCollectionOf(const FormSections& sections)
{
    bj::array out;
    for (const FormSection& section : sections)
        for (const FormChecklist& field : section.formChecklist)
            out.push_back(
                bj::object{{"key", json::fromQString(field.formChecklistKey)}, {"value", json::fromQString(field.mainValue)}});
    return out;
}

QString normalizeLooseJson(const QString& text)
{
    static const QRegularExpression controlCharsRegExp(u"[\\x00-\\x1F\\x7F]"_s);
    QString out = text;
    out.replace(u"{"_s, u"{\""_s);
    out.replace(u": "_s, u"\": \""_s);
    out.replace(u", "_s, u"\", \""_s);
    out.replace(u"}"_s, u"\"}"_s);
    out.replace(u"\"{"_s, u"{"_s);
    out.replace(u"}\""_s, u"}"_s);
    out.remove(controlCharsRegExp);
    return out;
}

QCoro::Task<bj::value> decodeLooseJson(QString normalized)
{
    if (normalized.size() < looseJsonWorkerThreshold)
        co_return decodeNow(normalized);

    // The worker gets its own copy of the text and hands the value back by
    // pointer (QFuture copies its result); nothing else is shared with it.
    struct Decoded {
        bj::value value;
        std::exception_ptr failure;
    };
    ++workerDecodes;
    QFuture<std::shared_ptr<Decoded>> work = QtConcurrent::run([text = std::move(normalized)] {
        auto out = std::make_shared<Decoded>();
        try {
            out->value = decodeNow(text);
        } catch (...) {
            out->failure = std::current_exception();
        }
        return out;
    });
    co_await work;
    std::shared_ptr<Decoded> decoded = work.takeResult();
    if (decoded->failure)
        std::rethrow_exception(decoded->failure);
    co_return std::move(decoded->value);
}

int looseJsonWorkerDecodes() { return workerDecodes.load(); }

}  // namespace vantel
