#pragma once

// The copy-with rule of every record: a given value replaces the field, an unset one keeps it.
template <typename Field, typename Given> void replaceIfGiven(Field &field, const Given &given)
{
    if (given)
        field = *given;
}
