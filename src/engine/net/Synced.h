#pragma once

#include "engine/base/Event.h"
#include "engine/net/NetworkComponent.h"

#include <array>

namespace ironhold {

/// A member of a `NetworkComponent` that the server writes and clients receive.
class SyncedState {
public:
    SyncedState(const SyncedState&) = delete;

protected:
    enum class Kind { List, Field };

    SyncedState(NetworkComponent& component, Kind kind);
    virtual ~SyncedState() = default;

    /// True when the change has to be sent.
    bool MarkDirty();
    static bool IsServerActive();

private:
    friend class NetworkComponent;

    virtual void WriteAll(WireWriter& writer) const = 0;
    virtual void ReadAll(WireReader& reader) = 0;
    virtual void WriteChanges(WireWriter& writer) const { WriteAll(writer); }
    virtual void ReadChanges(WireReader& reader) { ReadAll(reader); }
    virtual void ForgetChanges() {}

    NetworkComponent& component;
    bool dirty = false;
};

/// A synchronized field, of which a component has 64 at most:
///
///     Synced<std::string> skin{this};
///     Synced<bool> isDead{this, &Human::SetIsDead}; // void SetIsDead(bool oldValue, bool newValue);
///
/// Assigning an equal value does nothing. Otherwise the hook runs at once where a server is active, though not inside
/// itself, and on a client when a value arrives that differs from the one it held.
template <class T>
class Synced final : public SyncedState {
public:
    explicit Synced(NetworkComponent* component) : SyncedState(*component, Kind::Field) {}
    template <class Self, class Method>
    Synced(Self* component, Method method) : Synced(component) {
        hook = [component, method](const T& from, const T& to) { (component->*method)(from, to); };
    }

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    Synced& operator=(T newValue) {
        if (!(newValue == value)) {
            MarkDirty();
            Store(std::move(newValue), IsServerActive());
        }
        return *this;
    }

private:
    void Store(T newValue, bool runHook) {
        const T oldValue = std::exchange(value, newValue);
        if (runHook && hook && !std::exchange(inHook, true)) {
            hook(oldValue, newValue);
            inHook = false;
        }
    }

    void WriteAll(WireWriter& writer) const override { writer.Write(value); }
    void ReadAll(WireReader& reader) override {
        if (T received = reader.Read<T>(); reader && !(received == value))
            Store(std::move(received), true);
    }

    T value{};
    std::function<void(const T&, const T&)> hook;
    bool inHook = false;
};

/// A synchronized list: `SyncedList<ExplosiveData> explosives{this};`. Indices must be in range, and a client
/// refuses more than `maxSize` items.
template <class T>
class SyncedList final : public SyncedState {
public:
    static constexpr std::size_t maxSize = 256;

    explicit SyncedList(NetworkComponent* component) : SyncedState(*component, Kind::List) {}

    /// Raised on every peer after each operation, and after a first state that is not empty.
    Event<> onChanged;

    const std::vector<T>& Items() const { return items; }
    const T& operator[](std::size_t index) const { return items[index]; }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Add(T item) { Insert(items.size(), std::move(item)); }
    void Insert(std::size_t index, T item) { Perform({Action::Insert, Narrow(index), std::move(item)}); }
    void Set(std::size_t index, T item) { Perform({Action::Set, Narrow(index), std::move(item)}); }
    void RemoveAt(std::size_t index) { Perform({Action::Remove, Narrow(index)}); }
    void Clear() { Perform({Action::Clear}); }

private:
    enum class Action { Insert, Set, Remove, Clear };
    friend constexpr auto EnumNames(Action) { return std::array{"Insert", "Set", "Remove", "Clear"}; }

    struct Operation {
        Action action{};
        std::uint32_t index = 0;
        std::optional<T> item;
        FIELDS(action, index, item)
    };

    static std::uint32_t Narrow(std::size_t index) { return static_cast<std::uint32_t>(index); }

    bool IsPossible(const Operation& operation) const {
        switch (operation.action) {
        case Action::Insert: return operation.item && operation.index <= items.size() && items.size() < maxSize;
        case Action::Set: return operation.item && operation.index < items.size();
        case Action::Remove: return operation.index < items.size();
        case Action::Clear: return true;
        }
        return false;
    }

    void Apply(const Operation& operation) {
        switch (operation.action) {
        case Action::Insert: items.insert(items.begin() + operation.index, *operation.item); break;
        case Action::Set: items[operation.index] = *operation.item; break;
        case Action::Remove: items.erase(items.begin() + operation.index); break;
        case Action::Clear: items.clear(); break;
        }
        onChanged.Raise();
    }

    void Perform(const Operation& operation) {
        if (MarkDirty())
            unsent.push_back(operation);
        Apply(operation);
    }

    void WriteAll(WireWriter& writer) const override { writer.Write(items); }
    void ReadAll(WireReader& reader) override {
        reader.Read(items);
        if (items.size() > maxSize)
            reader.Fail();
        if (reader && !items.empty())
            onChanged.Raise();
    }

    void WriteChanges(WireWriter& writer) const override { writer.Write(unsent); }
    void ReadChanges(WireReader& reader) override {
        reader.Read(received);
        for (const Operation& operation : received) {
            if (!reader || !IsPossible(operation))
                return reader.Fail();
            Apply(operation);
        }
    }
    void ForgetChanges() override { unsent.clear(); }

    std::vector<T> items;
    std::vector<Operation> unsent;
    /// The last changes read, kept for its memory.
    std::vector<Operation> received;
};

} // namespace ironhold
