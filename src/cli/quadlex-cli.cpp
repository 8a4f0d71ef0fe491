// quadlex-cli: the core from the command line.
int main() { return 0; }
