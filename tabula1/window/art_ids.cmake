# The pictures of the table module: the window's backgrounds, buttons, lamps, contract pieces,
# turn arrows, counts, badges, the faces of the cards on the table, the chat list's images, and
# the backgrounds and buttons of the table dialogs, and the hearts pass arrows.
set(TABULA1_ART_IDS
  578 584 586 295 297 703 699 700 701 314 317 316 706 329 341 462 463 464 465
  585 572 573 574 575 576 577 579 580 581 582 583 233 232 234 231 389 461 388 460
  249 250 670 671 672 673 248 355 372 368 367 374 373 587 615 616 617 303 302 721 321 354 605
  356 357 592 369 370 371 333 334 611 589 588 608 241 242 667 666 665 625 624 365 363 364 362
  716 713 718 717 715 714 726 725 244 245 230 485 484 226 227 350 348 349 347 720 719 737 736
  622 623 300
  684
  730 728 729 693 620 621
  352 351
  742 743
  101 315 731 732 733)
# The tables' backgrounds and the card faces on the table, compiled in as their pixels: each
# game's background is drawn as its table opens, the faces at the first card played.
set(TABULA1_PIXEL_IDS 219 685 724 420)
