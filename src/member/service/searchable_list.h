#pragma once

// A list fetched once and searched in memory: the full list is kept, and each
// search publishes, as data, the rows of the full list that match, in the
// full list's order. A search typed before the list has arrived is kept and
// applied when it arrives (publishing nothing earlier: an empty result while
// loading would read as "no rows", and the fetch would then overwrite it with
// the unfiltered list).
//
// What a row is searched by is prepared once per row when the list arrives,
// and the published rows share the full list (a result is the positions of
// its rows), so a keystroke scans prepared texts and copies no record.
//
// UI thread only. Disposing the provider disposes the holder; a fetch that
// completes after that is dropped.

#include "core/async/latch.h"
#include "core/state/scope.h"

#include <QString>
#include <QStringList>
#include <QStringMatcher>

#include <QCoroTask>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantel {

// Rows of a list, all of them or some, in the list's order. Copies share the
// list; rows are read-only.
template <class T>
class ListRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const ListRows* rows, size_t at) : m_rows(rows), m_at(at) {}
        const T& operator*() const { return (*m_rows)[m_at]; }
        const T* operator->() const { return &(*m_rows)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_at == b.m_at; }

    private:
        const ListRows* m_rows = nullptr;
        size_t m_at = 0;
    };

    ListRows() = default;
    // All rows of `all`, or those at `picked` (positions in order).
    explicit ListRows(std::shared_ptr<const std::vector<T>> all,
                      std::shared_ptr<const std::vector<std::uint32_t>> picked = nullptr)
        : m_all(std::move(all)), m_picked(std::move(picked))
    {
    }

    size_t size() const { return m_picked ? m_picked->size() : m_all ? m_all->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](size_t i) const { return m_picked ? (*m_all)[(*m_picked)[i]] : (*m_all)[i]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const ListRows& a, const ListRows& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::shared_ptr<const std::vector<T>> m_all;
    std::shared_ptr<const std::vector<std::uint32_t>> m_picked;  // none: all rows
};

template <class T>
class SearchableList : public state::StateNotifier<state::AsyncValue<ListRows<T>>> {
public:
    using State = state::AsyncValue<ListRows<T>>;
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
        if (m_full)
            this->setState(State::withData(filtered()));
    }

    // The list as fetched; empty until it has arrived.
    const std::vector<T>& fullList() const
    {
        static const std::vector<T> none;
        return m_full ? *m_full : none;
    }
    bool hasFullList() const { return m_full != nullptr; }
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
        m_full = std::make_shared<const std::vector<T>>(std::move(rows));
        this->setState(State::withData(filtered()));
    }

    ListRows<T> filtered() const
    {
        const QStringList pieces = m_rule.pieces(m_search.value_or(QString()));
        if (pieces.isEmpty())
            return ListRows<T>(m_full);
        std::vector<QStringMatcher> matchers;
        matchers.reserve(size_t(pieces.size()));
        for (const QString& piece : pieces)
            matchers.emplace_back(piece, Qt::CaseSensitive);
        auto picked = std::make_shared<std::vector<std::uint32_t>>();
        for (size_t i = 0; i < m_texts.size(); ++i) {
            const QString& text = m_texts[i];
            bool all = true;
            for (const QStringMatcher& m : matchers)
                if (m.indexIn(text) < 0) {
                    all = false;
                    break;
                }
            if (all)
                picked->push_back(std::uint32_t(i));
        }
        if (picked->size() == m_texts.size())
            return ListRows<T>(m_full);
        return ListRows<T>(m_full, std::move(picked));
    }

    Fetch m_fetch;
    Rule m_rule;
    std::shared_ptr<const std::vector<T>> m_full;
    std::vector<QString> m_texts;
    std::optional<QString> m_search;
};

}  // namespace vantel
