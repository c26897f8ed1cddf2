#!/usr/bin/env bash
# Checks the relative links of README.md and docs/*.md: each must name a file or folder
# that is there and, after a '#', a heading of that page (or of the page itself), with
# the heading's anchor made as GitHub makes it (lower case, punctuation dropped, spaces as
# hyphens, "-1", "-2" after a repeated heading). Links to web addresses are not followed.
# Prints every broken link as <file>:<line>: <target> and fails when there is one.
#   scripts/check-links.sh [source folder, default: this checkout]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
pages=(README.md docs/*.md)
exec perl -CSDA -Mutf8 -e '
use strict;
use warnings;
use File::Basename qw(dirname);

my %anchors;    # page -> { anchor -> 1 }, read on first use
sub anchors_of {
    my ($page) = @_;
    return $anchors{$page} if $anchors{$page};
    my (%seen, %found);
    open(my $in, "<:encoding(UTF-8)", $page) or return $anchors{$page} = {};
    my $fenced = 0;
    while (my $line = <$in>) {
        $fenced = !$fenced if $line =~ /^\s*(```|~~~)/;
        next if $fenced || $line !~ /^#{1,6}\s+(.*?)\s*#*\s*$/;
        my $text = $1;
        $text =~ s/\[([^\]]*)\]\([^)]*\)/$1/g;    # a link: its text
        $text = lc $text;
        $text =~ s/[^\w\- ]//g;
        $text =~ s/ /-/g;
        my $anchor = $seen{$text}++ ? "$text-" . ($seen{$text} - 1) : $text;
        $found{$anchor} = 1;
    }
    return $anchors{$page} = \%found;
}

sub tidy {    # a/b/../c -> a/c, ./a -> a
    my @parts;
    for my $part (split m{/}, shift) {
        next if $part eq "." || $part eq "";
        if ($part eq ".." && @parts && $parts[-1] ne "..") { pop @parts } else { push @parts, $part }
    }
    return join("/", @parts);
}

my $broken = 0;
for my $page (@ARGV) {
    open(my $in, "<:encoding(UTF-8)", $page) or die "$page: $!\n";
    my $fenced = 0;
    while (my $line = <$in>) {
        my $number = $.;    # reading another page for its headings moves $.
        if ($line =~ /^\s*(```|~~~)/) { $fenced = !$fenced; next }
        next if $fenced;
        $line =~ s/`[^`]*`//g;    # code spans hold no links
        while ($line =~ /\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)/g) {
            my $target = $1;
            next if $target =~ m{^[a-zA-Z][a-zA-Z0-9+.-]*:};    # http:, mailto: ...
            my ($path, $anchor) = split /#/, $target, 2;
            $path =~ s/%([0-9A-Fa-f]{2})/chr(hex $1)/ge;
            utf8::decode($path);
            my $file = $path eq "" ? $page : tidy(dirname($page) . "/" . $path);
            my $fault;
            if (!-e $file) {
                $fault = "no such file";
            } elsif (defined $anchor && $anchor ne "" && $file =~ /\.md$/) {
                $fault = "no such heading in $file" unless anchors_of($file)->{$anchor};
            }
            next unless $fault;
            print "$page:$number: $target ($fault)\n";
            $broken++;
        }
    }
}
if ($broken) {
    print "$broken broken link(s).\n";
    exit 1;
}
print "Every relative link of ", join(", ", @ARGV), " is there.\n";
' "${pages[@]}"
