#include "tag_suggestions.h"

#include "providers/todo_provider.h"
#include "rules/todo_form_rules.h"

namespace todo_form {

TagSuggestions::TagSuggestions(QObject *parent)
    : QObject(parent)
{
}

void TagSuggestions::followStore(const TodoProvider &store)
{
    connect(&store, &TodoProvider::todosChanged, this, &TagSuggestions::refresh);
    connect(&store, &TodoProvider::tagsChanged, this, &TagSuggestions::refresh);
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
