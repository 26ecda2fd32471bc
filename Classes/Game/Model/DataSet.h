#pragma once

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

// A map from int keys, kept as one array sorted by key. The rules walk the records on screen many
// times an update, and a walk through an array costs a fraction of one through a tree. A record is
// found by a binary search.
//
// Unlike a tree's, its entries move: an insert or an erase shifts those after it, so a reference or
// an iterator into it holds only until the next insert or erase of the same map.
template <class Value>
class SortedMap {
public:
    using key_type = int;
    using mapped_type = Value;
    using value_type = std::pair<int, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using reverse_iterator = typename std::vector<value_type>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<value_type>::const_reverse_iterator;

    SortedMap() = default;
    // Entries in any order; of two under the same key, the earlier stays.
    explicit SortedMap(std::vector<value_type> unsorted) : entries(std::move(unsorted)) {
        std::stable_sort(entries.begin(), entries.end(), isBefore);
        const auto sameKey = [](const value_type& a, const value_type& b) { return a.first == b.first; };
        entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    reverse_iterator rbegin() { return entries.rbegin(); }
    reverse_iterator rend() { return entries.rend(); }
    const_reverse_iterator rbegin() const { return entries.rbegin(); }
    const_reverse_iterator rend() const { return entries.rend(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    // The first entry whose key is not less than `key`, and the first whose key is greater.
    iterator lower_bound(int key) { return std::lower_bound(begin(), end(), key, isBelow); }
    const_iterator lower_bound(int key) const { return std::lower_bound(begin(), end(), key, isBelow); }
    iterator upper_bound(int key) { return std::upper_bound(begin(), end(), key, isAbove); }
    const_iterator upper_bound(int key) const { return std::upper_bound(begin(), end(), key, isAbove); }

    iterator find(int key) {
        const auto found = lower_bound(key);
        return isAt(found, key) ? found : end();
    }
    const_iterator find(int key) const {
        const auto found = lower_bound(key);
        return isAt(found, key) ? found : end();
    }
    bool contains(int key) const { return find(key) != end(); }

    Value& at(int key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(int key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("no entry under that key");
        return found->second;
    }
    Value& operator[](int key) { return try_emplace(key).first->second; }

    // Leaves an entry that is already under the key as it is.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(int key, Args&&... args) {
        // Records mostly come in the order of their keys.
        if (entries.empty() || entries.back().first < key) {
            entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                 std::forward_as_tuple(std::forward<Args>(args)...));
            return {std::prev(end()), true};
        }
        const auto place = lower_bound(key);
        if (isAt(place, key)) return {place, false};
        return {entries.emplace(place, std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }

    std::size_t erase(int key) {
        const auto found = find(key);
        if (found == end()) return 0;
        entries.erase(found);
        return 1;
    }
    iterator erase(const_iterator entry) { return entries.erase(entry); }

private:
    static bool isBefore(const value_type& a, const value_type& b) { return a.first < b.first; }
    static bool isBelow(const value_type& entry, int key) { return entry.first < key; }
    static bool isAbove(int key, const value_type& entry) { return key < entry.first; }
    bool isAt(const_iterator place, int key) const { return place != end() && place->first == key; }

    std::vector<value_type> entries;
};

// Records under their x, cut toward zero.
template <class Record>
using DataSequence = SortedMap<Record>;

// Columns under their x, and in each the records under their y, both cut toward zero.
template <class Record>
using DataMatrix = SortedMap<SortedMap<Record>>;

template <class Record>
void forEachRecord(DataMatrix<Record>& matrix, auto&& visit) {
    for (auto& [key, column] : matrix) {
        for (auto& [subKey, record] : column) visit(record);
    }
}

// Null when there is no such record.
template <class Record>
const Record* findRecord(const DataSequence<Record>& sequence, int key) {
    const auto found = sequence.find(key);
    return found == sequence.end() ? nullptr : &found->second;
}

template <class Record>
const Record* findRecord(const DataMatrix<Record>& matrix, int key, int subKey) {
    const auto* column = findRecord(matrix, key);
    return column ? findRecord(*column, subKey) : nullptr;
}

// In the order of the keys; null when there are none. Only for a matrix filled by insert and erase,
// which leave no empty column behind: a stage file may hold one.
template <class Record>
const Record* firstRecord(const DataMatrix<Record>& matrix) {
    return matrix.empty() ? nullptr : &matrix.begin()->second.begin()->second;
}

template <class Record>
const Record* lastRecord(const DataMatrix<Record>& matrix) {
    return matrix.empty() ? nullptr : &matrix.rbegin()->second.rbegin()->second;
}
