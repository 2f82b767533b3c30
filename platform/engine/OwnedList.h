#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Objects owned in order, as a scene holds its roots and an object its children. Each object knows its
// place (T::listIndex_), so taking one out costs that one: its place is left empty and the list closes up
// when it is next read by position. Taking a whole scene's roots out one by one therefore costs the roots,
// not their square, while the order that finds, hierarchy walks and notifications see stays the same.
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;

    std::size_t Size() const { return items_.size() - holes_; }
    T* At(std::size_t index) const {
        Pack();
        if (holes_ == 0) {
            return items_[index].get();
        }
        for (const std::unique_ptr<T>& item : items_) {
            if (item != nullptr && index-- == 0) {
                return item.get();
            }
        }
        return nullptr;
    }

    // The object at a place as the list stands, nothing where one was taken out. While the list is held
    // its places stay where they are, whatever is taken out or added, so a walk by place may take out
    // what it visits and meets every object that was there when it began.
    std::size_t Places() const { return items_.size(); }
    T* AtPlace(std::size_t place) const { return place < items_.size() ? items_[place].get() : nullptr; }
    void Hold() { ++holds_; }
    void Release() { --holds_; }

    void Append(std::unique_ptr<T> item) {
        if (item == nullptr) {
            return;
        }
        // Empty places are taken back before the list grows.
        if (items_.size() == items_.capacity()) {
            Pack();
        }
        item->listIndex_ = static_cast<std::uint32_t>(items_.size());
        items_.push_back(std::move(item));
    }
    // Nothing when item is not in this list.
    std::unique_ptr<T> Take(const T& item) {
        const std::size_t index = item.listIndex_;
        if (index >= items_.size() || items_[index].get() != &item) {
            return nullptr;
        }
        std::unique_ptr<T> owned = std::move(items_[index]);
        ++holes_;
        while (!items_.empty() && items_.back() == nullptr) {
            items_.pop_back();
            --holes_;
        }
        return owned;
    }
    // Keeps the first count objects and destroys the others, last one last.
    void Truncate(std::size_t count) {
        Pack();
        if (count < items_.size()) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(count), items_.end());
        }
    }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

    // Visits the objects in order, passing over the empty places.
    class Iterator {
    public:
        Iterator(const std::unique_ptr<T>* at, const std::unique_ptr<T>* end) : at_(at), end_(end) { Skip(); }
        T* operator*() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ != end_ && *at_ == nullptr) {
                ++at_;
            }
        }
        const std::unique_ptr<T>* at_;
        const std::unique_ptr<T>* end_;
    };
    Iterator begin() const { return Iterator(items_.data(), items_.data() + items_.size()); }
    Iterator end() const { return Iterator(items_.data() + items_.size(), items_.data() + items_.size()); }

private:
    void Pack() const {
        if (holes_ == 0 || holds_ > 0) {
            return;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == nullptr) {
                continue;
            }
            if (kept != i) {
                items_[kept] = std::move(items_[i]);
                items_[kept]->listIndex_ = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    // Packing is no change that a reader sees, so reads by position may do it.
    mutable std::vector<std::unique_ptr<T>> items_;
    mutable std::size_t holes_ = 0;
    int holds_ = 0;
};

}  // namespace engine
