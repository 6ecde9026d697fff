#include <fw/Events.h>
#include <fw/Exceptions.h>
#include <fw/Thread.h>

#include <string>

namespace fw {

namespace {

// The record of event `index` of the class; nil for a class that lacks it, or none.
const EventRecord* eventRecord(const ClassRecord* cls, std::int32_t index) noexcept
{
    if (!cls || index < 0 || static_cast<std::size_t>(index) >= cls->events.size())
        return nullptr;
    return &cls->events[static_cast<std::size_t>(index)];
}

} // namespace

void EventHandlers::bind(std::int32_t index, EventThunk thunk, Ref<Delegate> delegate)
{
    assert(index >= 0);
    auto slot = static_cast<std::size_t>(index);
    if (slot >= records_.size())
        records_.resize(slot + 1);
    records_[slot] = Record { thunk, std::move(delegate) };
}

const EventHandlers::Record* EventHandlers::find(std::int32_t index) const noexcept
{
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size())
        return nullptr;
    auto& record = records_[static_cast<std::size_t>(index)];
    return record.thunk ? &record : nullptr;
}

void EventHandlers::clear() noexcept
{
    // Dropping a delegate may release objects whose destruction reaches back here.
    auto records = std::move(records_);
    records_.clear();
}

void detail::AddEventHandler(
    Object* control, std::int32_t index, std::string_view name, EventThunk thunk, Delegate* delegate)
{
    RequireUIThread();
    if (!control || !delegate)
        RaiseNilObjectException();
    auto* handlers = control->eventHandlers();
    auto* cls = control->classRecord();
    std::string className = cls ? std::string(cls->registeredName) : std::string("an unregistered class");
    if (!handlers)
        Raise<RuntimeException>("an object of " + className + " raises no events to bind a handler to");
    const EventRecord* event = eventRecord(cls, index);
    if (!event || event->name != name)
        Raise<RuntimeException>("class " + className + " has no event " + std::string(name));
    if (!thunk)
        Raise<RuntimeException>(
            "the handler of event " + std::string(name) + " of " + className + " has no event thunk");
    handlers->bind(index, thunk, Ref<Delegate>::retain(delegate));
}

const EventRecord& detail::RaisedEvent(const Object& object, std::int32_t index)
{
    const ClassRecord* cls = object.classRecord();
    const EventRecord* event = eventRecord(cls, index);
    if (!event)
        Raise<RuntimeException>("an object of " + (cls ? std::string(cls->registeredName) : std::string("no class"))
            + " has no event " + std::to_string(index));
    return *event;
}

} // namespace fw
