#include "institute/feedback/get_feedback_question.h"

#include "forms/service/service_form.h"

namespace vantel {

template <class Change>
void GetFeedbackQuestion::changeQuestion(int questionIndex, Change change)
{
    const std::optional<OneQueFeedbackModel>& current = state().data;
    if (!current || questionIndex < 0 || questionIndex >= current->questions.size())
        return;
    OneQueFeedbackModel next = *current;
    change(next.questions[questionIndex]);
    next.questions[questionIndex].isStaticMark = true;
    setState(state::AsyncValue<OneQueFeedbackModel>::withData(std::move(next)));
}

void GetFeedbackQuestion::selectOption(int questionIndex, int optionIndex, bool flag)
{
    changeQuestion(questionIndex, [&](FeedbackQuestion& q) {
        for (FeedbackOption& option : q.options) {
            bool ok = false;
            const qint64 number = option.optionSno.trimmed().toLongLong(&ok);
            option.selected = ok && number == qint64(optionIndex) + 1 ? flag : false;
        }
    });
}

void GetFeedbackQuestion::writteAns(int questionIndex, const QString& text)
{
    changeQuestion(questionIndex, [&](FeedbackQuestion& q) { q.descriptiveAnswer = text; });
}

namespace {

QCoro::Task<> loadQuestions(state::Ref ref, FeedbackQuestionKey key, std::weak_ptr<GetFeedbackQuestion> weak)
{
    using Value = state::AsyncValue<OneQueFeedbackModel>;
    const std::weak_ptr<bool> alive = ref.aliveToken();
    try {
        const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
        OneQueFeedbackModel model = co_await service->getFeedbackQuetion(key.first, key.second);
        if (auto h = weak.lock(); h && !alive.expired())
            h->setState(Value::withData(std::move(model)));
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        if (auto h = weak.lock(); h && !alive.expired())
            h->setState(Value::withError(state::describeFailure(e), e, h->state().data));
    }
}

}  // namespace

const GetFeedbackQuestionFamily getFeedbackQuestionProvider(
    [](state::Ref& ref, const FeedbackQuestionKey& key) {
        std::optional<OneQueFeedbackModel> previous;
        if (const auto* p = std::any_cast<std::shared_ptr<GetFeedbackQuestion>>(&ref.previous()); p && *p)
            previous = (*p)->state().data;
        auto holder = std::make_shared<GetFeedbackQuestion>(state::AsyncValue<OneQueFeedbackModel>::loading(previous));
        state::Ref owned = ref;
        owned.setPrevious({});
        loadQuestions(owned, key, holder);
        return holder;
    },
    {false, "getFeedbackQuestionProvider"});

}  // namespace vantel
