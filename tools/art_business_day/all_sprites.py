"""Registers every business-day family in the order of the manifest and writes them."""

from .registry import write_all
from .counter import register_counter
from .balloons import register_balloons
from .people import register_lesson_figures, register_people
from .scenery import register_scenery
from .phone import register_phone


def main():
    register_counter()
    register_balloons()
    register_people()
    register_lesson_figures()
    register_scenery()
    register_phone()
    write_all()
