#include "tag_suggestions.h"

#include "providers/todo_provider.h"
#include "rules/todo_form_rules.h"

namespace todo_form {

TagSuggestions::TagSuggestions(QObject *parent)
    : QObject(parent)
{
}

void TagSuggestions::setStore(const TodoProvider *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &TodoProvider::todosChanged, this, &TagSuggestions::refresh);
        connect(m_store, &TodoProvider::tagsChanged, this, &TagSuggestions::refresh);
    }
    refresh();
}

void TagSuggestions::setFormTags(const QStringList &formTags)
{
    if (m_formTags == formTags)
        return;
    m_formTags = formTags;
    refresh();
}

void TagSuggestions::refresh()
{
    const QStringList allTags = m_store ? m_store->allTags() : QStringList();
    m_shown = !allTags.isEmpty();
    m_tags = suggestedTags(allTags, m_formTags);
    Q_EMIT changed();
}

} // namespace todo_form
