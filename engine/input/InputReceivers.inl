// Template bodies of ReceiverList; included by InputReceivers.h only.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace eng {

template <class Receiver> void ReceiverList<Receiver>::add(Receiver* receiver) {
    if (!receiver || contains(receiver))
        return;
    std::erase(removedDuringDelivery_, receiver);
    receivers_.push_back(receiver);
}

template <class Receiver> void ReceiverList<Receiver>::remove(Receiver* receiver) {
    auto it = std::find(receivers_.begin(), receivers_.end(), receiver);
    if (it == receivers_.end())
        return;
    receivers_.erase(it);
    if (delivering_)
        removedDuringDelivery_.push_back(receiver);
}

template <class Receiver> bool ReceiverList<Receiver>::contains(const Receiver* receiver) const {
    return std::find(receivers_.begin(), receivers_.end(), receiver) != receivers_.end();
}

template <class Receiver> template <class Fn> void ReceiverList<Receiver>::forEach(Fn&& deliver) {
    // Deliver to the receivers present when the event arrived, minus any removed meanwhile.
    const std::vector<Receiver*> snapshot = receivers_;
    ++delivering_;
    for (Receiver* receiver : snapshot) {
        if (std::find(removedDuringDelivery_.begin(), removedDuringDelivery_.end(), receiver) !=
                removedDuringDelivery_.end() ||
            !contains(receiver))
            continue;
        RefPtr<Ref> keepAlive(dynamic_cast<Ref*>(receiver));
        deliver(receiver);
    }
    if (--delivering_ == 0)
        removedDuringDelivery_.clear();
}

} // namespace eng
