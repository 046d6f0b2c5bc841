# Writes a Samba configuration that keeps everything in one folder of its
# own and serves one share to guests on 127.0.0.1:445 alone: no NetBIOS, no
# printers. Sourced by the SMB test and the SMB benchmark.
#   samba_conf FOLDER SHARE_NAME SHARE_PATH READ_ONLY(yes|no)
samba_conf() {
  local folder=$1 name=$2 path=$3 read_only=$4
  mkdir -p "$folder"/{private,lock,state,cache,pid,ncalrpc,bind-dns,log}
  cat >"$folder/smb.conf" <<EOF_CONF
[global]
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  private dir = $folder/private
  lock directory = $folder/lock
  state directory = $folder/state
  cache directory = $folder/cache
  pid directory = $folder/pid
  ncalrpc dir = $folder/ncalrpc
  binddns dir = $folder/bind-dns
  log file = $folder/log/smbd.log
  map to guest = Bad User
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  usershare path =
[$name]
  path = $path
  guest ok = yes
  guest only = yes
  read only = $read_only
  force user = root
EOF_CONF
}
