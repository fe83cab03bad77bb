#pragma once

// The questions of one feedback opened by its link, with the answers given
// so far. A call of the family with the feedback id alone uses an empty
// subject master id.

#include "core/state/scope.h"
#include "forms/service/form_records.h"

#include <utility>

namespace vantel {

class GetFeedbackQuestion : public state::AsyncHolder<OneQueFeedbackModel> {
public:
    using AsyncHolder::AsyncHolder;

    // Chooses (or clears, `flag` false) the option numbered optionIndex + 1
    // of the question at `questionIndex`; every other option of it is
    // cleared. Out of range or not loaded: nothing changes.
    void selectOption(int questionIndex, int optionIndex, bool flag);
    // The written answer of the question at `questionIndex`.
    void writteAns(int questionIndex, const QString& text);

private:
    template <class Change>
    void changeQuestion(int questionIndex, Change change);
};

using FeedbackQuestionKey = std::pair<QString, QString>;  // (feedback id, subject master id)

class GetFeedbackQuestionFamily
    : public state::Family<std::shared_ptr<GetFeedbackQuestion>, FeedbackQuestionKey> {
public:
    using Family::Family;
    using Family::operator();
    state::ProviderHandle<std::shared_ptr<GetFeedbackQuestion>> operator()(const QString& feedbackId) const
    {
        return (*this)(FeedbackQuestionKey(feedbackId, QString()));
    }
};

extern const GetFeedbackQuestionFamily getFeedbackQuestionProvider;

}  // namespace vantel
