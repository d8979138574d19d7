#!/usr/bin/perl
# Turns the plain // comments of our headers into Doxygen's: the block under `#pragma once` documents
# the file, a comment line above a declaration documents it, a comment after a member or an enumerator
# on its line documents that, and a setter written on one line right after its getter shares the
# getter's comment (a property is described once).  Section rules (// ---- Name ----) stay plain
# comments.
use strict;
use warnings;

my $after_pragma = 0;
my @block;           # text of the comment lines just read
my $getter = '';     # name of the last getter read, with its comment
my $getter_doc = '';
while (my $line = <>) {
  chomp $line;
  if ($after_pragma) {
    $after_pragma = 0;
    if ($line =~ s#^// #/// \\file\n/// #) { print "$line\n"; next; }
  }
  if ($line =~ /^#pragma once$/) { $after_pragma = 1; print "$line\n"; next; }
  if ($line =~ m#^\s*//#) {
    if ($line =~ m#^\s*// ---#) { @block = (); print "$line\n"; next; }
    (my $text = $line) =~ s#^\s*//\s?##;
    push @block, $text;
    $line =~ s#^(\s*)//( |$)#$1///$2#;
    print "$line\n";
    next;
  }
  my $doc = join(' ', @block);
  @block = ();
  if ($line =~ /^\s*$/) { $getter = ''; print "$line\n"; next; }
  if ($line =~ /\bSet(\w+)\(/ && $1 eq $getter && $getter_doc ne '' && $doc eq '' && $line !~ m#//# &&
      $line =~ /[;}]\s*$/) {
    $line .= " ///< $getter_doc";
  } elsif ($line =~ /\b(\w+)\(\)\s*(?:const\s*)?(?:[{;]|noexcept)/ && $1 !~ /^Set/) {
    if ($1 ne $getter || $doc ne '') { $getter = $1; $getter_doc = $doc; }
  }
  $line =~ s#([;,])(\s+)// #$1$2///< #;
  print "$line\n";
}
