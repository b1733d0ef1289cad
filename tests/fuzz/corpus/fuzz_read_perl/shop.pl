#!/usr/bin/perl
use strict;
use warnings;
use constant PRICE => 3;

sub Receipt { 'receipt' }
*Till = \&Receipt;

{
    package Money;
    sub new { bless {}, shift }
}

package main;

print Receipt(), "\n";
