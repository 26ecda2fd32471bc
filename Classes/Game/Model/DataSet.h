#pragma once

#include <map>

// Records under their x, cut toward zero.
template <class Record>
using DataSequence = std::map<int, Record>;

// Columns under their x, and in each the records under their y, both cut toward zero.
template <class Record>
using DataMatrix = std::map<int, std::map<int, Record>>;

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
