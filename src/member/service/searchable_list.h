#pragma once

// A list fetched once and searched in memory: the full list is kept, and each
// search publishes, as data, the rows of the full list that match, in the
// full list's order. A search typed before the list has arrived is kept and
// applied when it arrives (publishing nothing earlier: an empty result while
// loading would read as "no rows", and the fetch would then overwrite it with
// the unfiltered list).
//
// What a row is searched by is prepared once per row when the list arrives,
// so a keystroke only scans prepared texts.
//
// UI thread only. Disposing the provider disposes the holder; a fetch that
// completes after that is dropped.

#include "core/async/latch.h"
#include "core/state/scope.h"

#include <QString>
#include <QStringList>
#include <QStringMatcher>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantel {

template <class T>
class SearchableList : public state::StateNotifier<state::AsyncValue<std::vector<T>>> {
public:
    using State = state::AsyncValue<std::vector<T>>;
    using Fetch = std::function<QCoro::Task<std::vector<T>>()>;

    // How rows are searched: `text` gives what a search looks in (prepared
    // once per row), `pieces` splits a typed search into the pieces that must
    // all occur in it. No pieces keeps every row.
    struct Rule {
        std::function<QString(const T&)> text;
        std::function<QStringList(const QString&)> pieces;
    };

    SearchableList(Fetch fetch, Rule rule) : m_fetch(std::move(fetch)), m_rule(std::move(rule))
    {
        detach(load(), "searchable list: fetch");
    }

    // Publishes the rows that match `search`; before the list has arrived,
    // keeps it for the arrival.
    void search(const QString& search)
    {
        m_search = search;
        if (m_loaded)
            this->setState(State::withData(filtered()));
    }

    // The list as fetched; empty until it has arrived.
    const std::vector<T>& fullList() const { return m_full; }
    bool hasFullList() const { return m_loaded; }
    // The last search, kept across the fetch.
    const std::optional<QString>& lastSearch() const { return m_search; }

private:
    QCoro::Task<> load()
    {
        const std::weak_ptr<bool> alive = this->aliveToken();
        // A copy: its captures must outlive this holder when the provider is
        // disposed while the call is outstanding.
        const Fetch fetch = m_fetch;
        std::vector<T> rows;
        std::exception_ptr failure;
        try {
            rows = co_await fetch();
        } catch (...) {
            failure = std::current_exception();
        }
        if (alive.expired() || this->disposed())
            co_return;
        if (failure) {
            this->setState(State::withError(state::describeFailure(failure), failure));
            co_return;
        }
        m_texts.clear();
        m_texts.reserve(rows.size());
        for (const T& row : rows)
            m_texts.push_back(m_rule.text(row));
        m_full = std::move(rows);
        m_loaded = true;
        this->setState(State::withData(m_search ? filtered() : m_full));
    }

    std::vector<T> filtered() const
    {
        const QStringList pieces = m_rule.pieces(m_search.value_or(QString()));
        if (pieces.isEmpty())
            return m_full;
        std::vector<QStringMatcher> matchers;
        matchers.reserve(size_t(pieces.size()));
        for (const QString& piece : pieces)
            matchers.emplace_back(piece, Qt::CaseSensitive);
        std::vector<T> out;
        for (size_t i = 0; i < m_full.size(); ++i) {
            const QString& text = m_texts[i];
            bool all = true;
            for (const QStringMatcher& m : matchers)
                if (m.indexIn(text) < 0) {
                    all = false;
                    break;
                }
            if (all)
                out.push_back(m_full[i]);
        }
        return out;
    }

    Fetch m_fetch;
    Rule m_rule;
    std::vector<T> m_full;
    std::vector<QString> m_texts;
    bool m_loaded = false;
    std::optional<QString> m_search;
};

}  // namespace vantel
