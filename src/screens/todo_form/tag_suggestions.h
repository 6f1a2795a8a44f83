#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QStringList>

class TodoProvider;

namespace todo_form {

// The stored tags that the to-do form offers under "已有标签:": every tag of the store that the
// form does not hold yet, in the store's order. It follows only the store's to-do list and saved
// tags, so the focus countdown's tick every second never reaches it.
class TagSuggestions : public QObject
{
    Q_OBJECT
    // The caption shows whenever the store has a tag, even when the form holds every one.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QStringList tags READ tags NOTIFY changed)

public:
    explicit TagSuggestions(QObject *parent = nullptr);

    void setStore(const TodoProvider *store) { m_store.set(store); }
    void setFormTags(const QStringList &formTags);

    bool shown() const { return m_shown; }
    QStringList tags() const { return m_tags; }

Q_SIGNALS:
    void changed();

private:
    void followStore(const TodoProvider &store);
    void refresh();

    StoreLink<TagSuggestions, const TodoProvider> m_store { this,
        { .follow = &TagSuggestions::followStore, .resync = &TagSuggestions::refresh } };
    QStringList m_formTags;
    bool m_shown = false;
    QStringList m_tags;
};

} // namespace todo_form
