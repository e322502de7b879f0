// A folder the table has no row for: the layer check must name it.
#pragma once
