"""Outlines to fill and stroke. A shape is a function that adds its path to a cairo context; angles are degrees."""

import math

import cairo

LEAN = math.tan(math.radians(25))  # how far a slanted edge runs to the right for each point that it rises


def polar(x, y, radius, angle):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def bounds(shape):
    """Left, bottom, right and top."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    shape(context)
    return context.path_extents()


def union(*shapes):
    def trace(context):
        for shape in shapes:
            shape(context)
    return trace


def transformed(shape, matrix):
    def trace(context):
        context.save()
        context.transform(matrix)
        shape(context)
        context.restore()
    return trace


def placed(shape, x=0, y=0, scale=1, turn=0):
    """The shape with its origin moved to (x, y), scaled and turned anticlockwise."""
    cosine, sine = polar(0, 0, scale, turn)
    return transformed(shape, cairo.Matrix(cosine, sine, -sine, cosine, x, y))


def about_origin(shape):
    left, bottom, right, top = bounds(shape)
    return placed(shape, -(left + right) / 2, -(bottom + top) / 2)


def leaning(shape, lean=LEAN):
    return transformed(shape, cairo.Matrix(1, 0, lean, 1, 0, 0))


def both_sides(shape):
    """The shape and its mirror image across x = 0."""
    return union(shape, transformed(shape, cairo.Matrix(-1, 0, 0, 1, 0, 0)))


def around(shape, count, start=0):
    """Copies of the shape at even turns about the origin."""
    return union(*(placed(shape, turn=start + 360 * index / count) for index in range(count)))


def line(*points):
    def trace(context):
        context.new_sub_path()
        for point in points:
            context.line_to(*point)
    return trace


def polygon(*points):
    return union(line(*points), cairo.Context.close_path)


def box(x, y, width, height):
    return lambda context: context.rectangle(x, y, width, height)


def slanted(x, y, width, height):
    """The leaning parallelogram that just fits the box."""
    run = height * LEAN
    return polygon((x, y), (x + width - run, y), (x + width, y + height), (x + run, y + height))


def stripe(x, y, thickness, height):
    """A leaning bar that stands on (x, y)."""
    return slanted(x, y, thickness + height * LEAN, height)


def clipped_box(x, y, width, height, cut):
    """A box whose top left and bottom right corners are cut at the slant, from `cut` along their upright sides."""
    right, top, run = x + width, y + height, cut * LEAN
    return polygon((x, y), (right - run, y), (right, y + cut), (right, top), (x + run, top), (x, top - cut))


def rounded(x, y, width, height, radius):
    def trace(context):
        left, bottom, right, top = x + radius, y + radius, x + width - radius, y + height - radius
        context.new_sub_path()
        for quarter, corner in enumerate(((right, top), (left, top), (left, bottom), (right, bottom))):
            context.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        context.close_path()
    return trace


def arc(x, y, radius, start, end):
    def trace(context):
        context.new_sub_path()
        context.arc(x, y, radius, math.radians(start), math.radians(end))
    return trace


def disc(x, y, radius):
    return union(arc(x, y, radius, 0, 360), cairo.Context.close_path)


def ellipse(x, y, across, up):
    return transformed(disc(0, 0, 1), cairo.Matrix(across, 0, 0, up, x, y))


def sector(inner, outer, start, end):
    """A piece of a ring about the origin."""
    def trace(context):
        arc(0, 0, outer, start, end)(context)
        context.arc_negative(0, 0, inner, math.radians(end), math.radians(start))
        context.close_path()
    return trace


def hexagon(x, y, radius):
    return polygon(*(polar(x, y, radius, 30 + 60 * corner) for corner in range(6)))


def star(x, y, radius, points=5, waist=0.45):
    reach = (radius, radius * waist)
    return polygon(*(polar(x, y, reach[index % 2], 90 + 180 * index / points) for index in range(2 * points)))


def chequers(x, y, columns, rows, size):
    cells = ((column, row) for column in range(columns) for row in range(rows) if (column + row) % 2 == 0)
    return placed(leaning(union(*(box(column * size, row * size, size, size) for column, row in cells))), x, y)


def honeycomb(columns, rows, radius):
    """The centres of hexagons that tile the plane from the origin."""
    pitch = radius * math.sqrt(3)
    return [((column + row % 2 / 2) * pitch, row * radius * 1.5) for row in range(rows) for column in range(columns)]


_COMMANDS = {
    "M": lambda context, x, y: context.move_to(x, y),
    "L": lambda context, *numbers: [context.line_to(*point) for point in zip(numbers[::2], numbers[1::2])],
    "C": lambda context, *numbers: context.curve_to(*numbers),
    "Z": lambda context: context.close_path(),
    "O": lambda context, *numbers: disc(*numbers)(context),
    "A": lambda context, *numbers: arc(*numbers)(context),
    "R": lambda context, *numbers: rounded(*numbers)(context),
}


def path(description):
    """A shape from commands: Move, Lines, Curve and Z (close) as in SVG; O a disc, A an arc, R a rounded box."""
    steps = []
    for word in description.replace(",", " ").split():
        if word in _COMMANDS:
            steps.append((_COMMANDS[word], []))
        else:
            steps[-1][1].append(float(word))

    def trace(context):
        for command, numbers in steps:
            command(context, *numbers)
    return trace
