// The four match criteria, numbered as the keys of the criterion list.
#pragma once

enum class Criterion { Contains = 0, StartsWith = 1, ExactMatch = 2, Soundex = 3 };

// The criterion of a key of the criterion list; an unknown key searches with Contains.
inline Criterion CriterionFromKey(int key) {
    switch (key) {
    case 1:
        return Criterion::StartsWith;
    case 2:
        return Criterion::ExactMatch;
    case 3:
        return Criterion::Soundex;
    default:
        return Criterion::Contains;
    }
}
