#pragma once
// The variables of a program: names to values, with the dictionary's usual
// operations. A value keeps its place in memory until its name is removed,
// so a place in a parsed expression or an assignment can remember where its
// variable lives (TProgVarRef) and reach it again without a lookup; the
// epoch changes whenever a name may have gone, and a remembered place is
// good only under the epoch it was taken in.
#include <QHashFunctions>
#include <QString>
#include <QVariant>

#include <atomic>
#include <unordered_map>

class TProgVars
{
    struct THash
    {
        size_t operator()(const QString &S) const noexcept { return qHash(S); }
    };
    using TMap = std::unordered_map<QString, QVariant, THash>;

    template <typename TIt, typename TValue>
    class TIter
    {
    public:
        TIter() = default;
        explicit TIter(TIt It) : FIt(It) {}
        const QString &key() const { return FIt->first; }
        TValue &value() const { return FIt->second; }
        TValue &operator*() const { return FIt->second; }
        TIter &operator++()
        {
            ++FIt;
            return *this;
        }
        bool operator==(const TIter &Other) const { return FIt == Other.FIt; }
        bool operator!=(const TIter &Other) const { return FIt != Other.FIt; }
        TIt Raw() const { return FIt; }

    private:
        TIt FIt{};
    };

public:
    using iterator = TIter<TMap::iterator, QVariant>;
    using const_iterator = TIter<TMap::const_iterator, const QVariant>;

    TProgVars() : FEpoch(NextEpoch()) {}
    TProgVars(const TProgVars &) = delete;
    TProgVars &operator=(const TProgVars &) = delete;

    qsizetype size() const { return qsizetype(FMap.size()); }
    bool isEmpty() const { return FMap.empty(); }
    bool contains(const QString &Name) const { return FMap.find(Name) != FMap.end(); }
    QVariant value(const QString &Name, const QVariant &Default = QVariant()) const
    {
        const auto it = FMap.find(Name);
        return it == FMap.end() ? Default : it->second;
    }
    iterator insert(const QString &Name, const QVariant &Value)
    {
        auto [it, added] = FMap.try_emplace(Name, Value);
        if (!added)
            it->second = Value;
        return iterator(it);
    }
    bool remove(const QString &Name)
    {
        if (FMap.erase(Name) == 0)
            return false;
        FEpoch = NextEpoch();
        return true;
    }
    iterator erase(iterator It)
    {
        FEpoch = NextEpoch();
        return iterator(FMap.erase(It.Raw()));
    }
    void clear()
    {
        FMap.clear();
        FEpoch = NextEpoch();
    }

    iterator begin() { return iterator(FMap.begin()); }
    iterator end() { return iterator(FMap.end()); }
    const_iterator begin() const { return const_iterator(FMap.cbegin()); }
    const_iterator end() const { return const_iterator(FMap.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constFind(const QString &Name) const { return const_iterator(FMap.find(Name)); }
    const_iterator constEnd() const { return end(); }

    // Where the value of Name lives, or null; good while Epoch() stays.
    QVariant *Place(const QString &Name)
    {
        const auto it = FMap.find(Name);
        return it == FMap.end() ? nullptr : &it->second;
    }
    // Unique among all variable sets of the process, and new after every
    // removal.
    quint64 Epoch() const { return FEpoch; }

private:
    static quint64 NextEpoch()
    {
        static std::atomic<quint64> last{0}; // programs on workers count too
        return ++last;
    }

    TMap FMap;
    quint64 FEpoch;
};

// A remembered place of one variable (see TProgVars).
struct TProgVarRef
{
    quint64 Epoch = 0;
    QVariant *Place = nullptr;

    QVariant *Get(const TProgVars &Vars) const { return Epoch == Vars.Epoch() ? Place : nullptr; }
    void Take(TProgVars &Vars, const QString &Name)
    {
        Place = Vars.Place(Name);
        Epoch = Place ? Vars.Epoch() : 0;
    }
};
