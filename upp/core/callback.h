// Handlers bound to controls: shared, reference-counted actions.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Upp {

// Callback holds one of these in a shared_ptr, so every copy of a Callback runs the same action
// and the action is deleted with the last copy.
struct CallbackAction {
    virtual ~CallbackAction() = default;
    virtual void Execute() = 0;
};

// object is a raw pointer and not owned, so the object must outlive every Callback copy that
// shares this action.
template <class Object, class Method>
struct CallbackMethodAction : CallbackAction {
    CallbackMethodAction(Object* o, Method m) : object(o), method(m) {}
    void Execute() override { (object->*method)(); }
    Object* object;
    Method method;
};

struct CallbackFunctionAction : CallbackAction {
    explicit CallbackFunctionAction(std::function<void()> f) : fn(std::move(f)) {}
    void Execute() override { fn(); }
    std::function<void()> fn;
};

class Callback {
public:
    Callback() = default;
    explicit Callback(CallbackAction* action) : action_(action) {}
    // An empty Callback does nothing when called, so handlers can be invoked without a test.
    void operator()() const {
        if (action_) action_->Execute();
    }
    explicit operator bool() const { return static_cast<bool>(action_); }
    // Number of Callback copies sharing the action; 0 for an empty Callback.
    long UseCount() const { return action_.use_count(); }

private:
    std::shared_ptr<CallbackAction> action_;
};

template <class Object>
Callback callback(Object* object, void (Object::*method)()) {
    return Callback(new CallbackMethodAction<Object, void (Object::*)()>(object, method));
}

// arg is captured by value in its decayed type, so with Arg as const String& the callback keeps
// its own String.
template <class Arg>
Callback callback1(void (*fn)(Arg), std::decay_t<Arg> arg) {
    return Callback(new CallbackFunctionAction([fn, arg] { fn(arg); }));
}

inline Callback callback(std::function<void()> fn) { return Callback(new CallbackFunctionAction(std::move(fn))); }

} // namespace Upp
